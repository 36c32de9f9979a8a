// A long input translated on several translators at once: the text is cut
// into windows of whole paragraphs, each window goes to the next free
// translator, and the translations come back in input order. Each window is
// one Translate call, which translates each line on its own and copies the
// line ends through, so the output is the same byte for byte as on one
// translator as long as a translation depends on its paragraph only.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

class CDirection;

// A stretch of whole paragraphs: [begin, begin + size) of its text.
struct TextWindow {
  size_t begin;
  size_t size;
};

// Windows of whole paragraphs of about `target` characters (a paragraph
// longer than that is a window of its own); none for an empty text.
std::vector<TextWindow> SplitIntoWindows(std::u16string_view text, size_t target);

// The translator of worker `worker` (0 to workers - 1), asked for once per
// call on that worker's own thread as it starts (worker 0's on the calling
// thread first); null: the worker does no work. Worker 0 must have one.
using TranslatorOf = std::function<CDirection*(size_t worker)>;

// Translates `windows` of `text` on up to `workers` translators at once (each
// used by one thread only) and hands each window's translation (UTF-8) to
// `write` in window order, on the calling thread, as soon as it and every
// window before it are done. A further worker asks for its translator on its
// own thread, so translators can be made while the first one works. An
// exception of a translator or of `write` stops the work and is thrown again
// here.
void TranslateWindows(size_t workers, const TranslatorOf& translatorOf, std::u16string_view text,
                      const std::vector<TextWindow>& windows,
                      const std::function<void(size_t window, const std::string& translation)>& write);
// The same on translators at hand (at least one).
void TranslateWindows(const std::vector<CDirection*>& translators, std::u16string_view text,
                      const std::vector<TextWindow>& windows,
                      const std::function<void(size_t window, const std::string& translation)>& write);
