// Finding a message's handler along a chain of message maps.
#include "uikit/message_map.h"

namespace uikit {

const MessageMapEntry* FindHandler(const MessageMap* map, UINT message, UINT code, int id) {
  const unsigned wanted_id = unsigned(id) & 0xFFFF;  // ids travel in 16 bits, as in WM_COMMAND
  for (; map; map = map->base ? map->base() : nullptr) {
    for (const MessageMapEntry* e = map->entries; e && e->message != 0; ++e) {
      if (e->message != message) continue;
      if (message == WM_COMMAND || message == WM_CONTROL_EVENT) {
        if (e->code != code || (unsigned(e->id) & 0xFFFF) != wanted_id) continue;
      }
      return e;
    }
  }
  return nullptr;
}

}  // namespace uikit
