/*
 * Declares the component that opens books by index and keeps the chosen name beyond its own scene.
 */
#pragma once

#include <array>
#include <map>
#include <string>

#include "activities/video/download_icon.h"

namespace TheTolvenzaCompany::Ebook {

// The menu of books.
class EbookManager final : public engine::Component {
 public:
  static constexpr const char* kBookScene = "BookScene";
  // The position is the index for `JumpScene`; the name is also the key on the shelf and the name
  // of the menu entry.
  static constexpr std::array kContentNames = {"ani_book_police", "ani_book_xmas", "ani_book_bread", "ani_book_color",
                                               "ani_book_orchestra"};

  void JumpScene(int index);

  // The book that was chosen.
  static inline std::string EbookContentName;

 private:
  void Awake() override;
  void Start() override;

  std::map<std::string, engine::Ref<Tolvenza::Dev::DownloadIcon>> m_diDownloadIcon;
};

}  // namespace TheTolvenzaCompany::Ebook
