#include "model/YiSheng.h"

namespace jcyl {

YiSheng::YiSheng(int id, const QString& name, enXueLi xl, enLinChuangZhiCheng lc, enJiaoXueZhiCheng jx,
                 enKeShi ks, int age)
    : renYuanName(name), renYuanAge(age), xueLi(xl), ysId(id), linChuangZhiCheng(lc), jiaoXueZhiCheng(jx),
      ekeShi(ks) {}

std::shared_ptr<YiSheng> YiSheng::CopyYiShengData() const {
    return std::make_shared<YiSheng>(ysId, renYuanName, xueLi, linChuangZhiCheng, jiaoXueZhiCheng, ekeShi,
                                     renYuanAge);
}

}  // namespace jcyl
