#pragma once
// Title-exam data of one clinical title and education.

namespace jcyl {

class YiSheng;

struct XueLiLinChuangData {
    int zhiWuNianXian = 0;              // years in the title before the exam may be taken
    double shengJiGaiLv = 0;            // base pass probability
    double peiYangAddShengJiGaiLv = 0;  // added per completed training period
    // The doctor's pass probability, with or without his moods, clipped to 0..1.
    double GetShengJiGaiLv(const YiSheng& yiSheng, bool isJiSuanQingXu) const;
};

}  // namespace jcyl
