// The per-class steps of the tokenizer (internal to tokenizer.cpp and
// tokenizer_dispatch.cpp).
#pragma once

#include <cstdint>

namespace es_en {

class CEngine;

namespace lexical {

// How a token's road ends: the word stands (next token) or the token was
// found in the dictionary and its word is finished by the caller.
enum class TokenEnd { kNext, kFound };

TokenEnd TokenizePunctuation(CEngine* engine);
TokenEnd TokenizeNumber(CEngine* engine);
TokenEnd TokenizeMixed(CEngine* engine);
TokenEnd TokenizeWord(CEngine* engine);

// key = tokenText + the window text from scanPos (at most restMax
// characters, the continuation in lower case: the database matches exactly
// and its headwords are written in lower case); withHook runs the rest
// through the key hook. key holds 256 bytes.
void BuildTokenKey(CEngine* engine, char* key, int restMax, bool withHook);

// LookUpEntry of key into the current records; flags and more may be null.
bool LookUpKey(CEngine* engine, const char* key, int32_t* flags, int32_t* more);

}  // namespace lexical

}  // namespace es_en
