// The figures of the random events that depend on the hospital: a disaster's workload by its size, and
// what a transferred severe patient pays by the grade.
#include "data/GameDatas.h"
#include "model/YiYuan.h"

namespace jcyl {

int GameDatas::GetZiRanZaiHaiAddGongZuoQiangDu(enZiRanZaiHaiJiBie ziRanZaiHaiJiBie) {
    switch (ziRanZaiHaiJiBie) {
        case enZiRanZaiHaiJiBie::Xiao:
            return 4;
        case enZiRanZaiHaiJiBie::Zhong:
            return 8;
        case enZiRanZaiHaiJiBie::Da:
            return 20;
        case enZiRanZaiHaiJiBie::TeDa:
            return 40;
    }
    return 0;
}

std::int64_t GameDatas::GetWaiYuanJiZhenShouYi() {
    switch (yiYuan->yiYuanDengJi) {
        case enYiYuanDengJi::YiJiBingDeng:
            return 50000;
        case enYiYuanDengJi::YiJiYiDeng:
            return 100000;
        case enYiYuanDengJi::YiJiJiaDeng:
            return 150000;
        case enYiYuanDengJi::ErJiBingDeng:
            return 300000;
        case enYiYuanDengJi::ErJiYiDeng:
            return 400000;
        case enYiYuanDengJi::ErJiJiaDeng:
            return 600000;
        case enYiYuanDengJi::SanJiBingDeng:
            return 1000000;
        case enYiYuanDengJi::SanJiYiDeng:
            return 1500000;
        case enYiYuanDengJi::SanJiJiaDeng:
            return 2000000;
        default:
            return 0;
    }
}

}  // namespace jcyl
