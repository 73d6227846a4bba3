#include "operations/ZhongJiTexts.h"

#include "ui/Text.h"

namespace jcyl {

void InitZhongJiTexts(ui::Text& nameText, ui::Text& miaoShuText, ui::Text& zhuangTaiText,
                      double miaoShuWidth) {
    nameText.setFontSize(42);
    nameText.setBold(true);
    nameText.setColor(QColor(0xf6, 0xdc, 0x9c));
    miaoShuText.setFontSize(30);
    miaoShuText.setColor(QColor(0xcb, 0xd5, 0xe1));
    miaoShuText.setWidth(miaoShuWidth);
    miaoShuText.setAlignment(Qt::AlignLeft | Qt::AlignTop);
    zhuangTaiText.setFontSize(34);
}

}  // namespace jcyl
