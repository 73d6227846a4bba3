#pragma once
// The way back from a screen of the function menu: the screen closes and the menu opens again.

namespace jcyl {

class BasePanel;

// Closes the screen as a plain modal screen; reopens the function menu when it was open.
void GongNengFanHui(BasePanel& panel);

}  // namespace jcyl
