#pragma once
// Visibility of uikit's public interface: the table libraries build with hidden
// visibility, so everything they call in libuikit.so is marked with UIKIT_API.
#define UIKIT_API __attribute__((visibility("default")))
