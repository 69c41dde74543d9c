#include "engine/BitmapTextNode.h"
#include "game/custom_controls/FlipPicture.h"
#include "game/custom_controls/LabelBMFont.h"
#include "game/custom_controls/LoadingPicture.h"
#include "game/custom_controls/PanelNumber.h"
#include "game/custom_controls/PictureCoin.h"
#include "game/custom_controls/PictureCountTip.h"
#include "game/custom_controls/PictureMirror.h"
#include "game/custom_controls/TouchableButton.h"
#include "support/ControlsTest.h"
#include "ui/CoordinateUtil.h"
#include "ui/resources/PieceInfo.h"
#include "ui/resources/UiResMgr.h"

namespace {

TEST_F(ControlsTest, ATouchableButtonIsSmallOnlyWhileTheFingerIsOnIt)
{
    auto* button = load<TouchableButton>(R"(<TouchableButton width="100" height="100"/>)");
    press({50, 50});
    runFor(0.2f);
    EXPECT_FLOAT_EQ(button->getScale().x, 0.85f);
    moveTo({300, 50});
    runFor(0.2f);
    EXPECT_FLOAT_EQ(button->getScale().x, 1);

    button->registerEvent(ButtonEvent::BUTTON_CLICKED, this, [&] { button->removeFromParent(); });
    tap(button);
    EXPECT_EQ(screen->getNumChildren(), 0);
}

TEST_F(ControlsTest, ANumberIsCentredDigitPictures)
{
    auto* number = load<PanelNumber>(R"(<PanelNumber><Picture id="m_PicShine"/><Panel id="m_PanelNumber" width="120">
        <Picture id="m_PicNumber0" width="40"/><Picture id="m_PicNumber1"/><Picture id="m_PicNumber2"/>
        </Panel></PanelNumber>)");
    for (const auto& [value, expected] :
         {std::pair{105, "05@80 10@40 01@0 "}, {7, "07@40 "}, {20, "10@60 02@20 "}, {1234, "04@100 03@60 02@20 "}}) {
        number->setValue(value);
        std::string shown;
        for (IWindow* digit : number->findChildById("m_PanelNumber")->getChildren()) {
            const std::string& piece = static_cast<Picture*>(digit)->getPieceInfo()->getId();
            if (digit->isVisible())
                shown += piece.substr(piece.size() - 2) + '@' + std::to_string(int(digit->getPosition().x)) + ' ';
        }
        EXPECT_EQ(shown, expected);
    }
}

TEST_F(ControlsTest, ABadgeHidesAtZeroAndExclaimsAboveTen)
{
    auto* badge = load<PictureCountTip>(R"(<PictureCountTip><Label id="m_LblCount"/></PictureCountTip>)");
    for (const auto& [count, expected] : {std::pair{10, "10"}, {11, "!"}, {0, ""}}) {
        badge->setCount(count);
        EXPECT_EQ(badge->isVisible() ? badge->findChildAs<Label>("m_LblCount")->getText() : "", expected);
    }
}

TEST_F(ControlsTest, ACoinPopsAtMostTenTimesASecond)
{
    auto* coin = load<PictureCoin>(R"(<PictureCoin width="48" height="48"/>)");
    for (int frame = 0; frame < 10; ++frame) {
        coin->hint();
        step();
    }
    EXPECT_EQ(timesPlayed("SFX_COINS_ENLARGE"), 2);
}

TEST_F(ControlsTest, AFlipShowsTheBackHalfWayAndEndsAsItBegan)
{
    auto* picture = load<FlipPicture>("<FlipPicture/>");
    picture->flipFront2Back2Front(0.25f);
    runFor(0.5f);
    EXPECT_FLOAT_EQ(picture->getRotation(), 3.14f);
    runFor(1);
    EXPECT_EQ(picture->getRotation(), 0);
    EXPECT_EQ(picture->getScale().x, 1);
}

TEST_F(ControlsTest, AMirrorPictureIsSymmetrical)
{
    const float width = load<PictureMirror>("<PictureMirror><piece_id>icon_key</piece_id></PictureMirror>")
                            ->getPieceInfo()
                            ->getSize()
                            .width;
    draw();
    for (float x = 10; x < width; x += 10) {
        const engine::Rgba8 left = pixel({x, 40});
        EXPECT_THAT(pixel({2 * width - 1 - x, 40}), IsColor(left.r, left.g, left.b));
    }
}

TEST_F(ControlsTest, ABitmapFontLabelShowsItsTextAsTheFontsNodeDoesFadedOnlyByItsAlpha)
{
    std::vector<WindowLook> looks = colourChangingLooks();
    looks.push_back({"disabled", [](IWindow& w) { w.setEnable(false); }});
    looks.push_back({"none", [](IWindow&) {}});
    // The picture drawn after the label, beside its text, shows what the label leaves of the renderer's colours.
    for (const auto& [name, apply] : looks) {
        SCOPED_TRACE(name);
        auto* panel = load(R"(<Panel x="40" y="40" width="400" height="200">
            <Picture width="400" height="200"><piece_id>icon_key</piece_id><scale_mode>stretch</scale_mode></Picture>
            <LabelBMFont x="20.5" y="30.25" width="300" height="80"><text>9</text></LabelBMFont>
            <Picture x="320" y="120" width="60" height="60"><piece_id>head1</piece_id><scale_mode>stretch</scale_mode>
            </Picture></Panel>)");
        auto& label = dynamic_cast<LabelBMFont&>(*panel->getChild(1));
        label.setLabelState(Label::LABEL_STATE_MIDDLE, false);
        apply(*panel);
        draw();
        // What it showed before goes.
        label.setText("12,345 +6");
        for (int frame = 0; frame < 3; ++frame)
            draw();
        const engine::Image drawn = screenshot();

        const auto node = engine::BitmapTextNode::create(label.getText(), label.getFontName());
        node->setAnchor({0, 1});
        node->setPosition(CoordinateUtil::uiPosition2ScenePosition(label.getScreenPosition()));
        node->setOpacity(static_cast<uint8_t>(panel->getAlpha() * 255));
        label.setVisible(false);
        draw();
        node->visit();
        EXPECT_TRUE(screenshot() == drawn);
        panel->removeFromParent();
    }
}

TEST_F(ControlsTest, ABitmapFontLabelKeepsItsTextWhenTheNodesAttachedToItAreTakenAway)
{
    auto& label = *load<LabelBMFont>(R"(<LabelBMFont x="20" y="30" width="300" height="80"><text>12,345</text>
        </LabelBMFont>)");
    draw();
    const engine::Image drawn = screenshot();
    const auto spark = engine::makeRef<engine::Node>();
    label.addNode(spark.get(), IWindow::NODE_LAYER_FLAG_FRONT);
    label.removeAllNodesWithTag(0);
    draw();
    EXPECT_TRUE(screenshot() == drawn);
    label.addNode(spark.get(), IWindow::NODE_LAYER_FLAG_FRONT);
    label.removeAllNodes();
    draw();
    EXPECT_TRUE(screenshot() == drawn);
    EXPECT_FALSE(label.findNode(spark.get()));
}

TEST_F(ControlsTest, ALoadingPictureSpinsUntilItsTextureIsThere)
{
    struct LatePiece : PieceInfo {
        using PieceInfo::PieceInfo;
        engine::Texture* getTexture() override { return arrived ? PieceInfo::getTexture() : nullptr; }
        bool arrived = false;
    } piece("late");
    piece.copyFrom(*UiResMgr::getInstance().findPieceInfo("icon_key"));
    auto* picture = load<LoadingPicture>(R"(<LoadingPicture width="100" height="100"/>)");
    const IWindow& spinner = *picture->getChild(0);
    draw();
    EXPECT_FALSE(spinner.isVisible()) << "nothing is awaited yet";

    picture->setPieceInfo(&piece);
    draw();
    runFor(0.5f);
    EXPECT_TRUE(spinner.isVisible());
    EXPECT_NEAR(spinner.getRotation(), 1.57f, 0.1f);

    piece.arrived = true;
    draw();
    EXPECT_FALSE(spinner.isVisible());
}

}  // namespace
