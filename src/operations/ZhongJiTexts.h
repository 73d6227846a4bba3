#pragma once
// The three texts of a grave disease's entry, on the ultimate research screen and on the children's care
// fund: its name, its description wrapped at the entry's width, and the state of its research or fund.

namespace jcyl {

namespace ui {
class Text;
}

void InitZhongJiTexts(ui::Text& nameText, ui::Text& miaoShuText, ui::Text& zhuangTaiText,
                      double miaoShuWidth);

}  // namespace jcyl
