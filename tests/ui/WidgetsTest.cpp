#include "support/UiTest.h"
#include "ui/resources/IGraphicsStyle.h"
#include "ui/widgets/EditBox.h"
#include "ui/widgets/ProgressBarH.h"
#include "ui/widgets/TabBar.h"
#include "ui/widgets/ToggleButton.h"

using testing::ElementsAre;

namespace {

using Widgets = UiTest;

TEST_F(Widgets, AnEditBoxShowsItsHintOrAsterisksAndDeletesWholeCharacters)
{
    auto* box = load<EditBox>(R"(<EditBox width="100" height="40"/>)");
    box->setTips("Password");
    box->setEditBoxState(EditBox::EDITBOX_STATE_PASSWORD, true);
    ui.systemChar("not focused");
    EXPECT_EQ(box->Label::getText(), "Password");

    tap(box);
    ASSERT_TRUE(host.inputDialog);
    EXPECT_EQ(host.inputDialog->title, "Password");
    EXPECT_EQ(host.inputDialog->flag, INPUT_BOX_FLAG::Password);
    host.submitInput("a\u00e9");
    EXPECT_EQ(box->Label::getText(), "***");

    ui.systemChar("\b");
    EXPECT_EQ(box->getText(), "a");
    for (const char* typed : {"\n", "\b", "\b"})
        ui.systemChar(typed);
    EXPECT_EQ(box->Label::getText(), "Password");
}

TEST_F(Widgets, TheInputDialogMayOutliveItsEditBox)
{
    auto* box = load(R"(<EditBox width="100" height="40"/>)");
    tap(box);
    box->removeFromParent();
    host.submitInput("too late");
    ui.systemChar("x");
    EXPECT_EQ(ui.getFocusedWindow(), nullptr);
}

TEST_F(Widgets, AToggleButtonFlipsOnAnyReleaseAndIsSetSilently)
{
    auto* toggle = load<ToggleButton>(R"(<ToggleButton width="50" height="50"><check>true</check></ToggleButton>)");
    listen(toggle, ButtonEvent::BUTTON_CHECKED);
    press({500, 500});
    release({10, 10});
    EXPECT_FALSE(toggle->isChecked());
    EXPECT_TRUE(toggle->setChecked(true, false));
    EXPECT_FALSE(toggle->setChecked(true, true));
    EXPECT_THAT(heard(), ElementsAre("BUTTON_CHECKED"));
}

TEST_F(Widgets, ProgressStaysBetweenNothingAndAll)
{
    ProgressBarH bar;
    for (const auto& [current, maximum, fraction] :
         {std::tuple{25, 100, 0.25f}, {150, 100, 1.0f}, {-5, 100, 0.0f}, {5, 0, 0.0f}}) {
        bar.setProgress(current, maximum);
        EXPECT_EQ(bar.getProgressPercent(), fraction) << current << "/" << maximum;
    }
}

TEST_F(Widgets, ATabBarShowsThePanelOfTheSelectedTab)
{
    IWindow* root = load(R"(
        <Panel><Panel id="a"/><Panel id="b"/>
          <TabBar id="bar" width="300" height="50">
            <page_num>3</page_num><text>A,B,C</text><bind_panel>a,b,late</bind_panel>
            <left_check_style>cs_White</left_check_style><right_check_style>cs_gray</right_check_style>
          </TabBar><Panel id="late"/></Panel>)");
    auto* bar = root->requireChild<TabBar>("bar");
    const auto tab = [bar](int index) { return dynamic_cast<TabButton*>(bar->getChild(index)); };
    const auto shown = [root] {
        return std::pair{root->requireChild("a")->isVisible(), root->requireChild("b")->isVisible()};
    };
    listen(bar, TabBarEvent::TAB_CHANGED);

    EXPECT_TRUE(tab(1)->getCheckState());
    EXPECT_EQ(tab(2)->getText(), "C");
    EXPECT_THAT((std::array{tab(0)->getCheckedStyle()->getId(), tab(1)->getCheckedStyle()->getId(),
                            tab(2)->getCheckedStyle()->getId()}),
                ElementsAre("cs_White", "bs_btn_default", "cs_gray"));

    tap({50, 25});
    tap({50, 25});
    EXPECT_EQ(shown(), std::pair(true, false));
    EXPECT_FALSE(tab(1)->getCheckState());

    bar->setShowPageFromIndex(2);
    bar->setShowPageFromIndex(3);
    EXPECT_EQ(bar->getSelectedIndex(), 2);
    EXPECT_EQ(shown(), std::pair(false, false));
    EXPECT_THAT(heard(), ElementsAre("TAB_CHANGED", "TAB_CHANGED"));

    root->requireChild("a")->removeFromParent();
    tap({50, 25});
    EXPECT_EQ(bar->getSelectedIndex(), 0);
}

}  // namespace
