"""The game's screens as a player works them: open a screen, tap a row, read the question, answer it.

While a screen is open the calendar stands still, so only the dialogs the action itself raises appear;
each is checked against the table of known dialogs before it is answered.
"""
import re

from dialogs import kind_of
from driver import GameFault, money, plain

KE_SHI = ["NeiKe", "WaiKe", "ErKe", "YanKe", "ZhongLiuKe", "FuChanKe", "KouQiangKe"]
KE_SHI_NAME = ["内科", "外科", "儿科", "眼科", "肿瘤科", "妇产科", "口腔科"]
TITLE = {"ZhuYuanYiShi": 1, "ZhuZhiYiShi": 2, "FuZhuRenYiShi": 3, "ZhuRenYiShi": 4, "NULL": 0}
TITLE_NAME = {"住院医师": 1, "主治医师": 2, "副主任医师": 3, "主任医师": 4}
TEACHING = {"NULL": 0, "JiangShi": 1, "FuJiaoShou": 2, "JiaoShou": 3}
TEACHING_NAME = {"无": 0, "讲师": 1, "副教授": 2, "教授": 3}
EDUCATION = {"NULL": 0, "ZhongZhuan": 1, "DaZhuan": 2, "BenKe": 3, "ShuoShi": 4, "BoShi": 5, "BoShiHou": 6}
EDUCATION_NAME = {"中专": 1, "大专": 2, "本科": 3, "硕士": 4, "博士": 5, "博士后": 6}
LEVEL = {"XianJi": 1, "ShiJi": 2, "ShengJi": 3, "GuoJiaJi": 4, "ShiJieJi": 5}
LEVEL_NAME = {"县级": 1, "市级": 2, "省级": 3, "国家级": 4, "世界级": 5}
GRADE = {"YiJiBingDeng": 1, "YiJiYiDeng": 2, "YiJiJiaDeng": 3, "ErJiBingDeng": 4, "ErJiYiDeng": 5,
         "ErJiJiaDeng": 6, "SanJiBingDeng": 7, "SanJiYiDeng": 8, "SanJiJiaDeng": 9, "SanJiTeDeng": 10}
GRADE_NAME = ["", "一级丙等", "一级乙等", "一级甲等", "二级丙等", "二级乙等", "二级甲等", "三级丙等", "三级乙等",
              "三级甲等", "三级特等"]
RECRUIT_SOCIAL, RECRUIT_CAMPUS, RECRUIT_HEADHUNTER = 1, 2, 3


def lines(value):
    return plain(value).split("\r\n")


class Screens:
    def __init__(self, session):
        self.s = session

    # ---- dialogs raised by an action ----

    def expect(self, *kinds):
        """The open dialog, which must be of one of the kinds; (kind, text, buttons)."""
        d = self.s.dialog()
        if d is None:
            raise GameFault("dialog", "expected a dialog of kind %s, none is open" % "/".join(kinds))
        kind = kind_of(plain(d[0]))
        if kind is None:
            raise GameFault("dialog", "unknown dialog: " + plain(d[0]))
        if kind not in kinds:
            raise GameFault("dialog", "expected %s, got %s: %s" % ("/".join(kinds), kind, plain(d[0])[:200]))
        return kind, d[0], d[1]

    def ok(self, *kinds):
        """Reads a result dialog of one of the kinds and presses its only button; returns its text."""
        kind, text, buttons = self.expect(*kinds)
        self.s.press(0, text)
        return text

    def ok_if_open(self, *kinds):
        d = self.s.dialog()
        if d is None:
            return None
        return self.ok(*kinds)

    # ---- the main screen ----

    def goals(self):
        """The goals dialog read and closed: a list of (met, text) per listed condition, [] at the top."""
        self.s.call("MainPanel.OnMuBiaoButtonClick")
        kind, text, buttons = self.expect("goals")
        result = []
        for line in text.split("\r\n")[1:]:
            m = re.match(r"<color=#(\w+)>\d+、(.*?)</color>", line)
            if m:
                result.append((m.group(1) == "93f279", plain(m.group(2))))
        self.s.press(1, text)
        return result

    def recruitment_hint(self):
        return plain(self.s.get("MainPanel.zhaoPinTiShiText"))

    def start_recruitment(self, kind, dept=None):
        """Starts a recruitment; True when it was published."""
        self.s.call("MainPanel.OnZhaoPinClick")
        self.s.call("ZhaoPinTypePanel.OnZhaoPinButtonClick", kind)
        k, text, buttons = self.expect("recruit_confirm")
        self.s.press(1, text)
        if kind == RECRUIT_HEADHUNTER:
            self.s.call("SelectKeShiPanel.OnKeShiButtonClick", dept + 1)
        return self.ok("recruit_ok").startswith("成功发布")

    def end_recruitment(self):
        """Ends the running recruitment early (the interview screen opens on the recruitment button)."""
        self.s.call("MainPanel.OnZhaoPinClick")
        self.s.call("MianShiPanel.OnTiQianJieShuZhaoPinClick")
        k, text, buttons = self.expect("end_recruitment")
        self.s.press(1, text)

    # ---- interviews ----

    def candidates(self):
        """The candidates on the open interview screen, each a dict of what its row shows."""
        rows = self.s.get("MianShiPanel.mianShiRenYuanItemList")
        result = []
        for i, row in enumerate(rows):
            left = lines(self.s.get("PreMianShiRenYuanItem[%d].leftValueText" % i))
            right = lines(self.s.get("PreMianShiRenYuanItem[%d].rightValueText" % i))
            name = plain(self.s.get("PreMianShiRenYuanItem[%d].renYuanNameText" % i))
            result.append({
                "ysId": row["ysId"],
                "title": TITLE_NAME[re.sub(r"\(高\)", "", left[0])],
                "teaching": TEACHING_NAME[re.sub(r"\(高\)", "", left[1])],
                "salary": money(left[2]),
                "education": EDUCATION_NAME[re.sub(r"\(高\)", "", right[0])],
                "dept": KE_SHI_NAME.index(right[1]),
                "age": int(re.search(r"-(\d+)岁$", name).group(1)),
            })
        return result

    def hire(self, ys_id):
        """Hires the candidate; True when he joined (a head-hunter fee may be refused)."""
        rows = self.s.get("MianShiPanel.mianShiRenYuanItemList")
        index = [r["ysId"] for r in rows].index(ys_id)
        self.s.call("PreMianShiRenYuanItem[%d].OnItemClick" % index)
        self.s.call("MianShiPanel.OnPinYongClick")
        d = self.s.dialog()
        if d is not None:
            kind, text, buttons = self.expect("headhunter_fee")
            self.s.press(1, text)
            if self.s.dialog() is not None:
                self.ok("headhunter_fee_ok")
                self.s.call("PreMianShiRenYuanItem[0].OnItemClick")  # back to the list
                return False
        return True

    def interview_open(self):
        return self.s.get("MianShiPanel.isOpen")

    def reject_all(self):
        if self.interview_open():
            self.s.call("MianShiPanel.OnXieJueSuoYouButtonClick")

    # ---- the department screen ----

    def open_department(self, dept):
        self.s.call("MainPanel.OnKeShiClick")
        self.s.call("PreKeShiItem[%d].OnKeShiButtonClick" % dept)

    def close_department(self):
        self.s.call("KeShiPanel.OnBackButtonClick")

    def _offer(self, dept, button, offer, refusal, budget, accepted):
        """Presses the department screen's button and takes its offer when the price is within budget;
        what accepted(price) makes of the answer, or None when the offer was declined or refused."""
        self.open_department(dept)
        try:
            self.s.call("KeShiPanel.%s" % button)
            kind, text, buttons = self.expect(offer, refusal)
            price = money(text) if kind == offer else None
            if price is None or price > budget:
                self.s.press(0, text)
                return None
            self.s.press(1, text)
            return accepted(price)
        finally:
            self.close_department()

    def research(self, dept, budget):
        """Starts the department's next research if it costs at most budget; the cost when started."""
        def started(cost):
            if self.s.dialog() is None:
                return cost
            self.ok("research_refused_ok")
            return None
        return self._offer(dept, "OnKeYanButtonClick", "research", "research_refused_ok", budget, started)

    def _expansion_question(self):
        """Presses 扩建 on the open department screen; the question's text, or None when it refused."""
        self.s.call("KeShiPanel.OnKuoJianClick")
        kind, text, buttons = self.expect("expansion", "expansion_ok")
        if kind != "expansion":
            self.s.press(0, text)
            return None
        return text

    def expansion_cost(self, dept):
        """What the department's next expansion costs in missing equipment, or None when it cannot grow."""
        self.open_department(dept)
        try:
            text = self._expansion_question()
            if text is None:
                return None
            self.s.press(0, text)
            return text.count("\r\n") - 1 - text.count("已配备"), text
        finally:
            self.close_department()

    def expand(self, dept, budget):
        """Expands the department, buying what is missing at list price within budget; the price paid
        or None when it did not expand."""
        self.open_department(dept)
        try:
            text = self._expansion_question()
            if text is None:
                return None
            self.s.press(1, text)
            paid = 0
            kind, text, buttons = self.expect("missing_equipment", "expansion_ok")
            if kind == "missing_equipment":
                paid = money(text)
                if paid > budget:
                    self.s.press(1, text)
                    return None
                self.s.press(0, text)
                kind, text, buttons = self.expect("expansion", "expansion_ok")
                if kind == "expansion_ok":  # refused: not enough money
                    self.s.press(0, text)
                    return None
                self.s.press(1, text)
                kind, text, buttons = self.expect("expansion_ok")
            self.s.press(0, text)
            return paid if text.startswith("成功将") else None
        finally:
            self.close_department()

    def strategy(self, dept, budget):
        """Buys the department's admission strategy if it costs at most budget; the price when bought."""
        return self._offer(dept, "OnJieZhenCeLueButtonClick", "strategy", "strategy_ok", budget,
                           lambda price: price if "研发成功" in self.ok("strategy_ok") else None)

    # ---- the personnel screen ----

    def _personnel_row(self, tab, ys_id):
        self.s.call("RenYuanPanel.keShiYeQianManager.keShiYeQianGoList[%d].OnYeQianClick" % tab)
        rows = self.s.get("RenYuanPanel.renYuanGoList")
        ids = [r["ysId"] for r in rows]
        return ids.index(ys_id) if ys_id in ids else None

    def _doctor_row(self, doctor):
        # A doctor on duty is listed under his department's tab, every other under the last one.
        tab = KE_SHI.index(doctor["ekeShi"]) if doctor["isZuoZhen"] else 7
        return self._personnel_row(tab, doctor["ysId"])

    def doctor_row(self, doctor):
        """The personnel screen's row texts of a doctor: (left lines, right lines)."""
        self.s.call("MainPanel.OnRenYuanClick")
        try:
            j = self._doctor_row(doctor)
            return (lines(self.s.get("PreRenYuanItem[%d].leftValueText" % j)),
                    lines(self.s.get("PreRenYuanItem[%d].rightValueText" % j)))
        finally:
            self.s.call("RenYuanPanel.OnBackButtonClick")

    def train(self, doctor, budget, one_click=False):
        """Starts a training of the doctor if it costs at most budget; the cost, or None."""
        self.s.call("MainPanel.OnRenYuanClick")
        try:
            j = self._doctor_row(doctor)
            if j is None:
                return None
            self.s.call("PreRenYuanItem[%d].OnButtonClick" % j)
            self.s.call("RenYuanPanel.OnPeiYangButtonClick")
            kind, text, buttons = self.expect("training", "training_refused_ok")
            if kind != "training":
                self.s.press(0, text)
                return None
            costs = [money(part) for part in plain(text).split("\r\n")]
            choice = 2 if one_click and len(buttons) == 3 else 1
            cost = costs[choice - 1] if choice - 1 < len(costs) else costs[0]
            if cost is None or cost > budget:
                self.s.press(0, text)
                return None
            self.s.press(choice, text)
            if self.s.dialog() is not None:
                self.ok("training_refused_ok")
                return None
            return cost
        finally:
            self.s.call("RenYuanPanel.OnBackButtonClick")

    def dismiss(self, doctor, budget):
        self.s.call("MainPanel.OnRenYuanClick")
        try:
            j = self._doctor_row(doctor)
            if j is None:
                return None
            self.s.call("PreRenYuanItem[%d].OnButtonClick" % j)
            self.s.call("RenYuanPanel.OnJieGuButtonClick")
            kind, text, buttons = self.expect("dismissal")
            cost = money(text)
            if cost > budget:
                self.s.press(0, text)
                return None
            self.s.press(1, text)
            if self.s.dialog() is not None:
                self.ok("dismissal_ok", "compensation_ok")
                return None
            return cost
        finally:
            self.s.call("RenYuanPanel.OnBackButtonClick")

    def choose_teacher(self, doctor):
        """On the personnel screen opened to choose a teacher: assigns the doctor, or closes the screen
        without a teacher when doctor is None."""
        if doctor is None:
            self.s.call("RenYuanPanel.OnBackButtonClick")
            return False
        tab = KE_SHI.index(doctor["ekeShi"])
        j = self._personnel_row(tab, doctor["ysId"])
        if j is None:
            self.s.call("RenYuanPanel.OnBackButtonClick")
            return False
        self.s.call("PreRenYuanItem[%d].OnButtonClick" % j)
        kind, text, buttons = self.expect("teacher", "teacher_ok")
        if kind == "teacher_ok":
            self.s.press(0, text)
            self.s.call("RenYuanPanel.OnBackButtonClick")
            return False
        self.s.press(1, text)
        self.ok("teacher_ok")
        return True

    # ---- the function menu and its screens ----

    def open_menu(self, handler):
        self.s.call("MainPanel.OnGongNengButtonClick")
        self.s.call("GongNengPanel." + handler)

    def close_menu_screen(self, panel):
        self.s.call(panel + ".OnBackButtonClick")
        self.s.call("GongNengPanel.OnBackButtonClick")

    def appoint_researchers(self, wanted):
        """wanted: {dept: [doctor ids in order of preference]}; appoints while the centre allows.
        Returns the ids appointed."""
        appointed = []
        self.open_menu("OnJiShuYanJiuZhongXinClick")
        try:
            for dept, ids in wanted.items():
                self.s.call("JiShuYanJiuPanel.keShiYeQianManager.keShiYeQianGoList[%d].OnYeQianClick" % dept)
                for ys_id in ids:
                    if not self.s.get("JiShuYanJiuPanel.isKeRenMing"):
                        break
                    self.s.call("JiShuYanJiuPanel.DoRenMingClick")
                    rows = self.s.get("RenYuanPanel.renYuanGoList")
                    row_ids = [r["ysId"] for r in rows]
                    if ys_id not in row_ids:
                        self.s.call("RenYuanPanel.OnBackButtonClick")  # reopens the centre
                        continue
                    self.s.call("PreRenYuanItem[%d].OnButtonClick" % row_ids.index(ys_id))
                    kind, text, buttons = self.expect("researcher")
                    self.s.press(1, text)
                    appointed.append(ys_id)
        finally:
            self.close_menu_screen("JiShuYanJiuPanel")
        return appointed

    def black_market(self, wanted, budget, min_ratio):
        """Buys black-market offers of the wanted equipment ids at min_ratio of the list price or more,
        within budget. Returns the money spent."""
        spent = 0
        self.open_menu("OnHeiShiButtonClick")
        try:
            for dept in sorted({i // 100 - 1 for i in wanted}):
                self.s.call("CaiGouPanel.keShiYeQianManager.keShiYeQianGoList[%d].OnYeQianClick" % dept)
                bought = True
                while bought:
                    bought = False
                    items = self.s.get("CaiGouPanel.sheBeiList")
                    for i, item in enumerate(items):
                        if item["sheBeiId"] not in wanted:
                            continue
                        price_text = plain(self.s.get("PreSheBeiItem[%d].sheBeiJiaGeText" % i))
                        m = re.search(r"（(\d+)折）", price_text)
                        price = money(price_text)
                        if not m or int(m.group(1)) < min_ratio * 10 or spent + price > budget:
                            continue
                        self.s.call("PreSheBeiItem[%d].OnSheBeiClick" % i)
                        kind, text, buttons = self.expect("purchase")
                        self.s.press(1, text)
                        spent += price
                        d = self.s.dialog()
                        if d is not None:
                            self.ok("purchase_ok")
                        wanted.discard(item["sheBeiId"])
                        bought = True
                        break
        finally:
            self.close_menu_screen("CaiGouPanel")
        return spent

    def buy(self, dept, ids, budget):
        """Buys catalogue items on the regular market within budget; the money spent."""
        spent = 0
        self.open_menu("OnCaiGouButtonClick")
        try:
            self.s.call("CaiGouPanel.keShiYeQianManager.keShiYeQianGoList[%d].OnYeQianClick" % dept)
            for sid in ids:
                items = self.s.get("CaiGouPanel.sheBeiList")
                index = [it["sheBeiId"] for it in items].index(sid)
                self.s.call("PreSheBeiItem[%d].OnSheBeiClick" % index)
                kind, text, buttons = self.expect("purchase")
                price = money(text)
                if spent + price > budget:
                    self.s.press(0, text)
                    continue
                self.s.press(1, text)
                if self.s.dialog() is not None:
                    self.ok("purchase_ok")
                    break
                spent += price
        finally:
            self.close_menu_screen("CaiGouPanel")
        return spent

    def projects(self, dept):
        """The ultimate research entries of a department: list of (zhongJiId, status text)."""
        self.s.call("ZhongJiYanFaPanel.keShiYeQianManager.keShiYeQianGoList[%d].OnYeQianClick" % dept)
        items = self.s.get("ZhongJiYanFaPanel.zhongJiItemGoList")
        return [(it["zhongJiId"], plain(self.s.get("PreZhongJiItem[%d].yanFaJinDuText" % i)))
                for i, it in enumerate(items)]

    def start_project(self, dept, project_id, decide):
        """Opens the start question of a project; decide(text) says whether to start. The cost when
        started, or None."""
        items = self.s.get("ZhongJiYanFaPanel.zhongJiItemGoList")
        index = [it["zhongJiId"] for it in items].index(project_id)
        self.s.call("PreZhongJiItem[%d].OnZhongJiClick" % index)
        kind, text, buttons = self.expect("project_start", "project_ok", "patent_sale")
        if kind != "project_start" or not decide(plain(text)):
            self.s.press(0, text)
            return None
        self.s.press(1, text)
        return money(text) if "正式成立" in self.ok("project_ok") else None

    def donate(self, project_index, budget):
        self.s.call("PerErTongJiBingItem[%d].OnZhongJiClick" % project_index)
        kind, text, buttons = self.expect("fund", "fund_ok")
        if kind != "fund" or money(text) > budget:
            self.s.press(0, text)
            return None
        self.s.press(1, text)
        done = self.ok("fund_ok")
        return money(text) if ("捐款成功" in done or "正式成立" in done) else None

    # ---- tasks and the survey ----

    def claim_subsidy(self, double=True):
        """Opens the task dialog and claims the subsidy when the task is done; the amount claimed."""
        if not self.s.get("MainPanel.renWuButton.enabled") or not self.s.get("MainPanel.renWuButton.visible"):
            return 0
        self.s.call("MainPanel.OnRenWuButtonClick")
        d = self.s.dialog()
        if d is None:
            return 0
        kind, text, buttons = self.expect("task")
        if "可领取补助金" not in plain(text):
            self.s.press(0, text)
            return 0
        self.s.press(1, text)
        kind, text, buttons = self.expect("subsidy", "subsidy_ok")
        if kind != "subsidy":
            self.s.press(0, text)
            return 0
        self.s.press(1 if double else 0, text)
        claimed = 0
        while self.s.dialog() is not None:
            kind, text, buttons = self.expect("subsidy_ok")
            if "成功获得双倍政府补助" in text:
                claimed = money(text)
            self.s.press(0, text)
        return claimed

    def survey(self):
        if not self.s.get("MainPanel.youJiangDiaoChaBo.visible"):
            return False
        self.s.call("MainPanel.OnYouJiangDiaoChaButtonClick")
        self.s.do("set PreWenJuanXuanXiangItem[0].inputField.text 朋友推荐")
        self.s.call("YouJiangDiaoChaPanel.OnTiJiaoButtonClick")
        self.ok("reward_ok")
        return True
