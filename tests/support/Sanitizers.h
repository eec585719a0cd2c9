#pragma once
// Whether this test program was built with AddressSanitizer and UndefinedBehaviorSanitizer (the sanitize
// build sets LUMIVEX_UNDER_SANITIZERS). There every step costs several times more, so a long table of
// like cases runs an even sample of them; the normal build runs every case.
namespace testsupport {

#ifdef LUMIVEX_UNDER_SANITIZERS
constexpr bool kUnderSanitizers = true;
#else
constexpr bool kUnderSanitizers = false;
#endif

// Every step-th of a run of like cases, and the last; every case outside the sanitize build.
constexpr bool sampledCase(int index, int count, int step) {
    return !kUnderSanitizers || index % step == 0 || index == count - 1;
}

} // namespace testsupport
