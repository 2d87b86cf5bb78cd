#pragma once
// Visibility of uikit's public interface: the table libraries build with hidden
// visibility, so everything they call in libuikit.so is marked with UIKIT_API.
// On Windows the same mark exports it from uikit.dll (UIKIT_BUILDING, set by
// uikit's own build) and imports it everywhere else.
#if defined(_WIN32)
#if defined(UIKIT_BUILDING)
#define UIKIT_API __declspec(dllexport)
#else
#define UIKIT_API __declspec(dllimport)
#endif
#else
#define UIKIT_API __attribute__((visibility("default")))
#endif
