#include "framework/camera/OnImageOnPointerDownUp.h"

namespace framework {

void OnImageOnPointerDownUp::OnPointerDown(engine::PointerEventData&) { onPointerDownEvent.Invoke(); }
void OnImageOnPointerDownUp::OnPointerUp(engine::PointerEventData&) { onPointerUpEvent.Invoke(); }

}  // namespace framework
