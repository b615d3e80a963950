// The parameter access check behind the 4G parameter view lock.
//
// The program never holds the parameter access password itself: a deployment
// supplies an argon2id hash of it (libsodium's crypto_pwhash_str string), and a
// typed entry is checked against that hash. No Qt here, so the same check can
// serve any front end.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace camtune {

// The deployment's parameter access hash (argon2id, libsodium's crypto_pwhash_str format); empty in a build without
// one.
const std::string& ParamAccessHash();
void SetParamAccessHash(std::string hash);  // start-up takes the build setting; tests install their own
bool ParamAccessConfigured();               // a hash is set
// The entry, already trimmed, checked with crypto_pwhash_str_verify. False when no hash is configured (the check is not
// even called then).
bool ParamAccessPasswordMatches(std::string_view trimmedUtf8Entry);

// How many times the hash check has run in this process. The check is slow on
// purpose (argon2id), so callers skip it wherever the answer is known; tests
// read this to see that they do.
std::uint64_t ParamAccessChecksRun();

}  // namespace camtune
