#pragma once

// Objects the program keeps on purpose until it ends. In builds with the address sanitizer its leak
// checker would report them at exit; telling it about each one keeps every other leak reported.
#if defined(__SANITIZE_ADDRESS__)
#define TOVIRA_LEAK_CHECKER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TOVIRA_LEAK_CHECKER 1
#endif
#endif

#ifdef TOVIRA_LEAK_CHECKER
#include <sanitizer/lsan_interface.h>
#endif

namespace LeakCheck {

// `object` is the start of a heap block; what it reaches is kept with it.
inline void keptUntilExit(const void *object)
{
#ifdef TOVIRA_LEAK_CHECKER
    __lsan_ignore_object(object);
#else
    (void)object;
#endif
}

} // namespace LeakCheck
