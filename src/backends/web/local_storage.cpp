/*
 * Reads, writes and removes localStorage items and progress records through the page's SrStorage.
 * Calls that bring text back leave it in Module.srHeldText and return its byte length, which goes
 * at once to takeHeldText. Since that slot is shared, each text must be taken before another call
 * fills it. For reads the held text is the value; for writes it is the reason for a failure, so a
 * missing text means success.
 */
#include "backends/web/local_storage.h"

#include <emscripten.h>

#include "backends/web/held_text.h"

// The page's SrStorage (web/storage.js) does the work on window.localStorage; a text that
// travels back to C++ is held by the page until taken (held_text.h).
EM_JS(int, sr_js_storage_read, (const char* key), {
  const text = SrStorage.read(globalThis.localStorage, UTF8ToString(key));
  Module.srHeldText = text;
  return text == null ? -1 : lengthBytesUTF8(text);
});

// The result is reversed from a read's: -1 means the write succeeded, while zero or more is the
// length of the error text, so an error "full" gives 4.
EM_JS(int, sr_js_storage_write, (const char* key, const char* text), {
  const error = SrStorage.write(globalThis.localStorage, UTF8ToString(key), UTF8ToString(text));
  Module.srHeldText = error;
  return error == null ? -1 : lengthBytesUTF8(error);
});

EM_JS(void, sr_js_storage_remove, (const char* key),
      { SrStorage.remove(globalThis.localStorage, UTF8ToString(key)); });

// Holds the key used, or "!" followed by the reason it failed.
EM_JS(int, sr_js_storage_set_aside, (const char* key, const char* text), {
  const result = SrStorage.setAside(globalThis.localStorage, UTF8ToString(key), UTF8ToString(text));
  Module.srHeldText = result.key != null ? result.key : '!' + result.error;
  return lengthBytesUTF8(Module.srHeldText);
});

EM_JS(int, sr_js_record_read, (const char* key), {
  const text = SrStorage.readRecord(globalThis.localStorage, UTF8ToString(key));
  Module.srHeldText = text;
  return text == null ? -1 : lengthBytesUTF8(text);
});

EM_JS(int, sr_js_record_write, (const char* key, const char* text), {
  const error =
      SrStorage.writeRecord(globalThis.localStorage, UTF8ToString(key), UTF8ToString(text));
  Module.srHeldText = error;
  return error == null ? -1 : lengthBytesUTF8(error);
});

EM_JS(void, sr_js_record_remove, (const char* key),
      { SrStorage.removeRecord(globalThis.localStorage, UTF8ToString(key)); });

EM_JS(int, sr_js_record_superseded, (const char* key),
      { return SrStorage.superseded(globalThis.localStorage, UTF8ToString(key)) ? 1 : 0; });

// The newest record becomes this page's and the page starts again on it.
EM_JS(void, sr_js_record_take_over, (const char* key), {
  SrStorage.claim(globalThis.localStorage, UTF8ToString(key));
  globalThis.location.reload();
});

namespace sr::web {

namespace {

// Whether a write went through: the page holds the reason when it did not.
bool wrote(int heldLength, std::string& error) {
  // Even an empty reason counts as failure, because only a negative length yields nothing; on
  // success `error` keeps its earlier value.
  auto failure = takeHeldText(heldLength);
  if (!failure) return true;
  error = *failure;
  return false;
}

}  // namespace

// The inner call fills the slot and gives the length before takeHeldText empties it; a missing
// record gives -1 and so returns nothing, while an empty one returns an empty string.
std::optional<std::string> readRecord(const std::string& key) {
  return takeHeldText(sr_js_record_read(key.c_str()));
}

bool writeRecord(const std::string& key, const std::string& text, std::string& error) {
  return wrote(sr_js_record_write(key.c_str(), text.c_str()), error);
}

void removeRecord(const std::string& key) { sr_js_record_remove(key.c_str()); }

bool recordSuperseded(const std::string& key) { return sr_js_record_superseded(key.c_str()) != 0; }

// The claim is made before the reload, so it is already in place when the page starts again.
void takeOverRecord(const std::string& key) { sr_js_record_take_over(key.c_str()); }

std::optional<std::string> readItem(const std::string& key) {
  return takeHeldText(sr_js_storage_read(key.c_str()));
}

bool writeItem(const std::string& key, const std::string& text, std::string& error) {
  return wrote(sr_js_storage_write(key.c_str(), text.c_str()), error);
}

void removeItem(const std::string& key) { sr_js_storage_remove(key.c_str()); }

std::optional<std::string> setAside(const std::string& key, const std::string& text,
                                    std::string& error) {
  // Dereferencing is sound here because this call holds a text on success and on failure alike, so
  // its length is never negative.
  std::string result = *takeHeldText(sr_js_storage_set_aside(key.c_str(), text.c_str()));
  // A leading '!' marks a failure, so a key must not begin with one: "!full" sets `error` to
  // "full" and returns nothing.
  if (!result.empty() && result.front() == '!') {
    error = result.substr(1);
    return std::nullopt;
  }
  return result;
}

}  // namespace sr::web
