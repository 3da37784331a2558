/*
 * Reads the system clipboard when SDL video is up and it holds text, otherwise the last text set
 * here.
 */
#include "engine/app/Clipboard.h"

#include <SDL.h>

namespace Engine {
namespace {

std::string& Kept() {
  static std::string text;
  return text;
}

}  // namespace

void Clipboard::SetText(const std::string& text) {
  Kept() = text;
  if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_SetClipboardText(text.c_str());
}

std::string Clipboard::GetText() {
  if (SDL_WasInit(SDL_INIT_VIDEO) && SDL_HasClipboardText()) {
    char* text = SDL_GetClipboardText();
    std::string copy = text ? text : "";
    // SDL allocated the text, so copy before freeing.
    SDL_free(text);
    return copy;
  }
  return Kept();
}

}  // namespace Engine
