/*
 * Declares the call that registers the card game's data type and templates.
 */
#pragma once

void RegisterMemoryCards();
