"""Every decision dialog the directors know, by what its text says.

Each entry names a kind of dialog and the pattern its text (without colour mark-up) matches; the first
entry that matches decides. A dialog that matches none is unknown and ends the run with its text, so a
question the game gains later is never answered blindly.
"""
import re

# (kind, pattern). Kinds ending in "_ok" are results and notices: the director reads them and presses
# their only button.
KINDS = [
    # The tasks first: their texts name what other dialogs report.
    ("task", r"完成任务后可在此领取"),
    ("subsidy", r"^市政府大力支持本市医院"),
    ("subsidy_ok", r"^成功获得双倍政府补助|^领取补助金失败|^加载中"),
    # The month and the year.
    ("settlement", r"^院长大人，今天是财务结算日"),
    ("bonus_paid_ok", r"^年终奖发放成功"),
    ("loan_offer", r"无力支付本月费用了"),
    ("loan_granted_ok", r"^申请贷款成功"),
    ("bankrupt", r"医院正式宣布破产|该医院已经宣布破产"),
    ("logistics", r"^院长大人，后勤部提交了本年的年度预算"),
    ("logistics_ok", r"后勤部正常工作中|后勤部停止正常工作"),
    ("developer_funds", r"^苦逼的程序员为你送来了开发者资金"),
    ("reward_ok", r"^开发者为了表达感谢|^获得资金.*元资金！$|^苦逼的程序员非常感谢您的支持"),
    ("exam_ok", r"报名了于.*临床职称考试|没有符合报名条件的医生|参与了临床职称考试|临床职称考试成绩合格"),
    ("scrapping", r"^院长大人，今年检修发现以下医疗设备已达报废标准"),
    ("project_failed_ok", r"研究项目失败"),
    ("patent_income_ok", r"专利获得授权费用"),
    ("evaluation_ok", r"^院长大人，我们医院在本次等级评定中"),
    ("bonus", r"^院长大人，今天是本年度的最后一天，财务部提交了今年的年终奖方案"),
    ("research_ok", r"科研成功，科室医生对|科研失败，科研人员从本次失败中"),
    ("training_ok", r"^1、医院完成了对"),
    ("teaching_ok", r"医生完成了教学活动|医生完成了本次教学活动"),
    ("patent_choice", r"研究小组发来喜报"),
    ("patent_ok", r"^您决定将本院专利"),
    ("state_end_ok", r"^我院停业整顿完毕|本院声望终于得以恢复"),
    # Random events.
    ("accident", r"医生工作压力过大导致一起医疗事故"),
    ("disturbance", r"^院长大人，一病人家属大闹医院"),
    ("compensation_ok", r"^院长亲自出面安抚|^医院资金不足以支付赔偿金，|^拒绝支付"),
    ("little_girl", r"^小女孩儿：医生！医生！"),
    ("little_girl_ok", r"^小女孩儿：呜呜|^小女孩儿：谢谢医生叔叔"),
    ("admitted_ok", r"^成功接收入院！$"),
    ("donation", r"^院长大人，有一位神秘富豪"),
    ("donation_ok", r"^成功获得.*医疗设备"),
    ("students", r"^院长大人，有一批医学院的学生申请"),
    ("teacher_ok", r"^成功安排该批医学生进入本院学习|该医生当前正处于教学状态"),
    ("teacher", r"医生承担本次教学任务"),
    ("disaster", r"^灾情：本市发生"),
    ("disaster_ok", r"^经过全院医护人员不分昼夜的努力"),
    ("consultation", r"希望我院专家与其医院医生进行一次专家联合会诊"),
    ("consultation_ok", r"数量不足，无法进行专家联合会诊|^成功派遣|^专家联合会诊结束"),
    ("runaway", r"这名患者共欠费"),
    ("runaway_ok", r"^医院选择了报警|^您将逃费患者请到了院长办公室|让逃费患者离去"),
    ("transfer", r"重症病人申请转移到我院治疗"),
    ("transfer_ok", r"^我院成功治愈了外院转移过来的|治疗失败，病人家属认定这属于医疗事故"),
    ("surgery", r"急诊病人需要马上动手术进行抢救"),
    ("surgery_ok", r"^本次抢救失败|^本次抢救手术非常成功"),
    ("generic_drug", r"无法支付高昂的白血病药物费用"),
    ("generic_drug_ok", r"^您同意了使用更为便宜的印度仿制药"),
    ("leaders_ok", r"^本市领导前来视察"),
    ("inspection_ok", r"^国家卫生计生委巡视组进驻我院巡视"),
    ("retirement_ok", r"退休申请"),
    ("raise", r"向您提出加薪申请"),
    ("raise_ok", r"^您批准了本院|^您拒绝了本院"),
    ("red_envelope", r"收受患者红包，证据确凿"),
    ("red_envelope_ok", r"^成功解雇了|^您对.*进行了批评教育|^举报患者对本院的处理结果非常不满意"),
    ("scalpers", r"倒卖我院专家号，这严重影响"),
    ("scalpers_ok", r"^黄牛倒卖专家号的行为受到了严厉打击|^您对黄牛倒卖专家号的事件放任自流"),
    ("misconduct", r"在SCI上发表的某篇论文系抄袭"),
    ("misconduct_ok", r"^成功解雇|^您对.*进行了严肃的教育批评"),
    ("postdoc", r"自称20年前接受过您帮助"),
    ("postdoc_ok", r"成功入职本院！$"),
    # Recruitment, interviews and the personnel screen.
    ("recruit_confirm", r"^组织一次(社会|名校)招聘|^委托知名猎头进行招聘"),
    ("recruit_ok", r"^成功发布.*信息，请注意面试人员信息|^资金不足，无法进行招聘"),
    ("headhunter_fee", r"作为猎头费用，是否确认聘用"),
    ("headhunter_fee_ok", r"^资金不足以支付猎头费用"),
    ("end_recruitment", r"^确认提前结束本次招聘"),
    ("dismissal", r"^解雇该名医生需要支付"),
    ("dismissal_ok", r"无法解雇员工"),
    ("training", r"的专项培养，"),
    ("training_refused_ok", r"后才可对医生进行专项培养|状态，剩余|可培养次数已满|同时培养的医生数量不能超过|考试指数已满|无法进行培养"),
    ("researcher", r"医生为研究员后"),
    # The department screen.
    ("research", r"^本次科研将花费"),
    ("research_refused_ok", r"^研发资金不足|^已达到最大科研等级"),
    ("expansion", r"^配备以下医疗设备可将"),
    ("missing_equipment", r"^缺少指定的医疗设备"),
    ("expansion_ok", r"^成功将.*提升为|^该科室已经到达最高级别|无法直接购买|后开放科室扩建功能"),
    ("strategy", r"^研发科室接诊策略需花费"),
    ("strategy_ok", r"接诊策略研发成功|无法研发科室接诊策略|后才可研发科室策略"),
    # Purchasing, ultimate research and the children's fund.
    ("purchase", r"^确认花费.*用于购买"),
    ("purchase_ok", r"无法完成购买|黑市商人收了我们的钱跑了"),
    ("project_start", r"^拨款.*专项研究小组"),
    ("project_ok", r"专项研究小组正式成立|无法成立专项研究小组|才可开启对|专项研究小组已经成立|获得了国家专利，目前该专利处于.*中。$"),
    ("patent_sale", r"该专利可立即出售"),
    # A donation's result names its fund too, so it comes before the question.
    ("fund_ok", r"专项基金.*(捐款成功|正式成立)|已达最大规模|无法向基金捐款|时才可以成立"),
    ("fund", r"专项基金.*(捐款|用于成立)|^是否花费.*用于成立"),
    # The main screen, tasks and the guide.
    ("goals", r"^巡检（每年|^您已通关！$"),
    ("guide_done_ok", r"^新手指导完成"),
    ("menu_refused_ok", r"^医院等级达到.*后开放"),
]

_COMPILED = [(kind, re.compile(pattern)) for kind, pattern in KINDS]


def kind_of(plain_text):
    """The kind of a dialog by its text without mark-up, or None when no entry knows it."""
    for kind, pattern in _COMPILED:
        if pattern.search(plain_text):
            return kind
    return None
