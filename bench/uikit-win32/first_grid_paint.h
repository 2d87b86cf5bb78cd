#pragma once
// The Windows side of the editor-opening benchmark, behind plain types (the
// benchmark's own side includes uikit's headers, which must not meet
// <windows.h>): loading the DLL as a host does, and the moment the editor's
// grid has finished its first paint with rows in it.
#include <chrono>
#include <optional>

namespace first_grid_paint {

using Clock = std::chrono::steady_clock;

void* LoadDll(const char* file);
void* ExportOf(void* module, const char* name);

// Watches the thread's messages: the first paint of a list view that holds
// rows is done at once and its end noted, and the editor is then closed from
// its cancel button. An editor that never paints is ended after give_up_ms.
void Arm(int give_up_ms);
// The end of that paint, or nothing.
std::optional<Clock::time_point> Painted();
void Disarm();

}  // namespace first_grid_paint
