#pragma once

// Hashes of the code that makes each kind of asset; fingerprints.cmake writes their values.
namespace content::fingerprint {

extern const char kPictures[];
extern const char kRecordings[];
extern const char kMusic[];
extern const char kVoices[];
extern const char kSongs[];
extern const char kVideo[];
extern const char kHandwriting[];

}  // namespace content::fingerprint
