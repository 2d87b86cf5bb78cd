// The DLL's activation context, made from its manifest resource.
#include "native/activation.h"

namespace uikit::win32::native {
namespace {

// The invalid value means not made yet. CreateActCtxW returns the same value on failure, so a
// later call tries again.
HANDLE g_context = INVALID_HANDLE_VALUE;

}  // namespace

HMODULE BackendModule() {
  HMODULE module = nullptr;
  // The address of a function in this module finds the DLL rather than the host's executable, and
  // the reference count stays as it was.
  GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                     reinterpret_cast<LPCWSTR>(&MakeActivationContext), &module);
  return module;
}

bool MakeActivationContext() {
  if (g_context != INVALID_HANDLE_VALUE) return true;
  ACTCTXW context{};
  context.cbSize = sizeof(context);
  context.dwFlags = ACTCTX_FLAG_HMODULE_VALID | ACTCTX_FLAG_RESOURCE_NAME_VALID;
  context.hModule = BackendModule();
  context.lpResourceName = MAKEINTRESOURCEW(2);
  g_context = CreateActCtxW(&context);
  return g_context != INVALID_HANDLE_VALUE;
}

ActivationScope::ActivationScope() {
  if (g_context != INVALID_HANDLE_VALUE) m_active = ActivateActCtx(g_context, &m_cookie) != FALSE;
}

// Activations form a stack per thread, so scopes must end in reverse order on the thread that
// began them.
ActivationScope::~ActivationScope() {
  if (m_active) DeactivateActCtx(0, m_cookie);
}

}  // namespace uikit::win32::native
