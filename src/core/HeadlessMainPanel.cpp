/*
 * Keeps one owned text element filled with the open hospital's date, and leaves its last text
 * standing while no hospital is open.
 */
#include "core/HeadlessMainPanel.h"

#include "data/GameDatas.h"
#include "model/YiYuan.h"
#include "ui/Text.h"

namespace jcyl {

HeadlessMainPanel::HeadlessMainPanel() : shiJianText_(std::make_unique<ui::Text>()) {}
HeadlessMainPanel::~HeadlessMainPanel() = default;

void HeadlessMainPanel::RefrshYiYuanShiJian() {
    if (!GameDatas::yiYuan) return;
    shiJianText_->setText(GameDatas::yiYuan->GetYiYuanCunHuoShiJian().ShiJianToString());
}

}  // namespace jcyl
