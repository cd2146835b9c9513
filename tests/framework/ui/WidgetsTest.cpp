#include <gtest/gtest.h>

#include <fstream>

#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "TempFolder.h"
#include "engine/ManualEngine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/resources/ResourceError.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Template.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Registration.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Text.h"
#include "framework/corvane/ui/AnimatedValue.h"
#include "framework/corvane/ui/Icons.h"
#include "framework/corvane/ui/NotificationIcon.h"
#include "framework/corvane/ui/ProgressBar.h"
#include "framework/corvane/ui/SafeAreaScaler.h"
#include "framework/corvane/ui/WidgetRegistration.h"

namespace widgettest {

/// An icon settings asset of the tests' own; its file is "Ui/Icons/BadgeIcons".
struct BadgeIcons {
    std::string star;
    template <typename F>
    static void Describe(F& f) {
        f.Field("star", &BadgeIcons::star);
    }
};

}  // namespace widgettest

namespace {

using corvane::ui::AnimatedValue;
using corvane::ui::Icons;
using corvane::ui::NotificationIcon;

class WidgetTemplateTest : public enginetest::ManualEngineTest {
protected:
    WidgetTemplateTest() {
        engine::RegisterUiComponents();
        corvane::ui::RegisterWidgetComponents();
    }
};

TEST_F(WidgetTemplateTest, WidgetsAreBuiltFromTheirTemplateFields) {
    const auto json = nlohmann::json::parse(R"({
        "name": "Hud", "components": [{"type": "RectTransform", "fields": {"sizeDelta": [200, 20]}}],
        "children": [
            {"name": "Bar", "id": "body",
             "components": [
                {"type": "RectTransform", "id": "bodyRect", "fields": {"sizeDelta": [200, 20]}},
                {"type": "SizeDeltaProgressBar", "fields": {
                    "initialViewValue": 0.25, "maximumViewValue": 0.5, "progressDuration": 2,
                    "progressEase": "Linear",
                    "body": {"ref": "bodyRect"}, "fillTransform": {"ref": "fillRect"}}}],
             "children": [{"name": "Fill", "components": [{"type": "RectTransform", "id": "fillRect",
                 "fields": {"anchorMin": [0, 0.5], "anchorMax": [0, 0.5]}}]}]},
            {"name": "Coins", "components": [{"type": "Text"},
                {"type": "AnimatedValue", "fields": {"amount": 7, "curValue": 7, "speed": 2}}]},
            {"name": "Badge", "components": [{"type": "NotificationIcon"}],
             "children": [{"name": "Count", "components": [{"type": "Text"}]}]},
            {"name": "Safe", "components": [{"type": "RectTransform"}, {"type": "SafeAreaScaler"}]}
        ]})");
    engine::GameObject* hud = engine::Template::FromObject(json, "Hud")->Instantiate(world);

    auto* bar = hud->GetComponentInChildren<corvane::ui::SizeDeltaProgressBar>();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->progressEase, engine::Ease::Linear);
    EXPECT_EQ(bar->progressDuration, 2.0f);
    bar->SetCurrentProgressTo(0.25f);  // half of the maximum: halfway from 0.5 to full
    EXPECT_NEAR(bar->fillTransform->Size().x, 150.0f, 1e-3f);

    auto* counter = hud->GetComponentInChildren<AnimatedValue>();
    ASSERT_NE(counter, nullptr);
    EXPECT_EQ(counter->Value(), 7);
    EXPECT_EQ(counter->TimeToAnimate(), 2.0f);
    EXPECT_EQ(counter->text.Get(), counter->GetComponent<engine::Text>());

    auto* badge = hud->GetComponentInChildren<NotificationIcon>();
    ASSERT_NE(badge, nullptr);
    ASSERT_NE(badge->text.Get(), nullptr);
    EXPECT_EQ(badge->text->GetGameObject().GetName(), "Count");
    EXPECT_NE(hud->GetComponentInChildren<corvane::ui::SafeAreaScaler>()->Panel.Get(), nullptr);
}

class NotificationIconTest : public enginetest::ManualEngineTest {
protected:
    NotificationIconTest() {
        engine::GameObject* object = world.CreateObject("Badge");
        engine::GameObject* label = world.CreateObject("Count", &object->GetTransform());
        text = label->AddComponent<engine::Text>();
        badge = object->AddComponent<NotificationIcon>();
    }

    engine::Text* text = nullptr;
    NotificationIcon* badge = nullptr;
};

TEST_F(NotificationIconTest, ShowsTheSumOfItsKeysAndHidesAtZero) {
    ASSERT_EQ(badge->text.Get(), text);
    ASSERT_TRUE(badge->currentValue);
    badge->QuickHide();
    EXPECT_FALSE(badge->GetGameObject().ActiveSelf());

    struct Step {
        const char* key;
        int value;
        int sum;
        bool shown;
    };
    const std::vector<Step> steps = {
        {"a", 2, 2, true},
        {"b", 3, 5, true},
        {"a", 0, 3, true},
        {"b", 0, 0, false},
    };
    engine::Transform& transform = badge->GetTransform();
    for (const Step& step : steps) {
        const bool wasShown = badge->currentValue;
        badge->Set(step.key, step.value);
        const std::string where =
            std::string("Set(") + step.key + ", " + std::to_string(step.value) + ")";
        EXPECT_EQ(badge->Value(), step.sum) << where;
        EXPECT_EQ(badge->currentValue, step.shown) << where;
        if (step.shown)
            EXPECT_EQ(text->GetText(), std::to_string(step.sum)) << where;
        if (step.shown && !wasShown)
            EXPECT_EQ(transform.LocalScale().x, 0.0f) << where << ": pops in from nothing";
        Frames(15);  // past the 0.2 s animation
        EXPECT_TRUE(badge->GetGameObject().ActiveSelf()) << where;
        EXPECT_NEAR(transform.LocalScale().x, step.shown ? 1.0f : 0.0f, 1e-5f) << where;
    }
}

TEST_F(NotificationIconTest, ABadgeAuthoredHiddenShowsItsFirstNumber) {
    engine::GameObject* object = world.CreateObject("HiddenBadge");
    object->SetActive(false);
    auto* label =
        world.CreateObject("Count", &object->GetTransform())->AddComponent<engine::Text>();
    auto* hidden = object->AddComponent<NotificationIcon>();
    hidden->Set("a", 4);
    EXPECT_TRUE(object->ActiveSelf());
    EXPECT_TRUE(hidden->currentValue);
    EXPECT_EQ(label->GetText(), "4");
}

TEST_F(NotificationIconTest, ValueIsItsOwnKeyBesideTheOthers) {
    badge->Set("shop", 1);
    badge->SetValue(4);
    badge->SetValue(2);
    EXPECT_EQ(badge->Value(), 3);
    EXPECT_EQ(text->GetText(), "3");
    EXPECT_EQ(badge->values.size(), 2u);
}

class AnimatedValueTest : public enginetest::ManualEngineTest {
protected:
    AnimatedValueTest() {
        engine::GameObject* object = world.CreateObject("Counter");
        text = object->AddComponent<engine::Text>();
        counter = object->AddComponent<AnimatedValue>();
        completions = counter->AnimationComplete.Subscribe([this] { ++completed; });
    }

    engine::Text* text = nullptr;
    AnimatedValue* counter = nullptr;
    int completed = 0;
    engine::Subscription completions;
};

TEST_F(AnimatedValueTest, CountsUpToTheValue) {
    counter->Add(100);
    Frames(10);
    EXPECT_GT(counter->curValue, 0);
    EXPECT_LT(counter->curValue, 100);
    EXPECT_EQ(text->GetText(), std::to_string(counter->curValue));
    EXPECT_EQ(completed, 0);
    Frames(45);
    EXPECT_EQ(text->GetText(), "100");
    EXPECT_EQ(completed, 1);
}

TEST_F(AnimatedValueTest, ASecondAddCompletesTheFirstAndCountsOnFromItsTarget) {
    counter->Add(10);
    Frame();
    counter->SetValue(15);

    EXPECT_EQ(completed, 1);
    EXPECT_EQ(counter->Value(), 15);
    EXPECT_EQ(counter->curValue, 10);
    EXPECT_EQ(text->GetText(), "10");
    Frame();
    EXPECT_GE(counter->curValue, 10);
    EXPECT_LT(counter->curValue, 15);
    Frames(55);
    EXPECT_EQ(text->GetText(), "15");
    EXPECT_EQ(completed, 2);
}

TEST_F(AnimatedValueTest, DestroyedCounterIgnoresAdds) {
    counter->Add(10);
    world.Destroy(&counter->GetGameObject());
    counter->Add(5);
    EXPECT_EQ(counter->Value(), 10);
    Frames(3);
    EXPECT_EQ(completed, 0);
}

class SafeAreaScalerTest : public enginetest::ManualEngineTest {
protected:
    ~SafeAreaScalerTest() override { engine::Screen::SetSafeArea(std::nullopt); }
};

TEST_F(SafeAreaScalerTest, AnchorsThePanelToTheSafeAreaWithAtMost40PixelsBelow) {
    struct Case {
        engine::Rect safeArea;
        engine::Vec2 anchorMin;
        engine::Vec2 anchorMax;
    };
    const float w = static_cast<float>(engine::Screen::Width());
    const float h = static_cast<float>(engine::Screen::Height());
    const std::vector<Case> cases = {
        {{{60.0f, 80.0f}, {w - 120.0f, h - 80.0f}}, {60.0f / w, 40.0f / h}, {1.0f - 60.0f / w, 1}},
        {{{0.0f, 20.0f}, {w, h - 50.0f}}, {0.0f, 20.0f / h}, {1.0f, 1.0f - 30.0f / h}},
        {{{0.0f, 0.0f}, {w, h}}, {0.0f, 0.0f}, {1.0f, 1.0f}},
    };
    for (const Case& c : cases) {
        engine::Screen::SetSafeArea(c.safeArea);
        engine::GameObject* object = world.CreateObject("SafeArea");
        object->AddComponent<engine::RectTransform>();
        auto* scaler = object->AddComponent<corvane::ui::SafeAreaScaler>();
        const std::string where = "bottom inset " + std::to_string(c.safeArea.min.y);
        ASSERT_TRUE(scaler->Panel) << where;
        EXPECT_NEAR(scaler->Panel->anchorMin.x, c.anchorMin.x, 1e-6f) << where;
        EXPECT_NEAR(scaler->Panel->anchorMin.y, c.anchorMin.y, 1e-6f) << where;
        EXPECT_NEAR(scaler->Panel->anchorMax.x, c.anchorMax.x, 1e-6f) << where;
        EXPECT_NEAR(scaler->Panel->anchorMax.y, c.anchorMax.y, 1e-6f) << where;
    }
}

/// Icon assets under a root of the test's own; the registry starts and ends empty.
class IconsTest : public ::testing::Test {
protected:
    IconsTest() {
        Icons::Clear();
        std::filesystem::create_directories(folder / "Ui/Icons");
        engine::Resources::SetRoot(folder.Path().string());
    }
    ~IconsTest() override {
        Icons::Clear();
        engine::Resources::SetRoot(previousRoot);
    }
    void Write(const std::string& name, const std::string& json) {
        std::ofstream(folder / ("Ui/Icons/" + name + ".json")) << json;
        engine::Resources::ClearCache();
    }

    std::string previousRoot = engine::Resources::Root();
    testsupport::TempFolder folder;
};

TEST_F(IconsTest, GetOfAnUnregisteredTypeNamesTheType) {
    try {
        static_cast<void>(Icons::Get<widgettest::BadgeIcons>());
        ADD_FAILURE() << "no error for an unregistered type";
    } catch (const std::out_of_range& error) {
        EXPECT_NE(std::string(error.what()).find("'BadgeIcons'"), std::string::npos)
            << error.what();
    }
    EXPECT_THROW(static_cast<void>(Icons::NullImage()), std::out_of_range);
}

TEST_F(IconsTest, RegisterLoadsTheAssetNamedAfterItsType) {
    EXPECT_EQ(Icons::PathOf(typeid(widgettest::BadgeIcons)), "Ui/Icons/BadgeIcons");
    Write("BadgeIcons", R"({"star": "Sprites/Star"})");
    Write("DefaultIcons", R"({"nullIcon": "Sprites/Missing"})");
    Icons::Register<widgettest::BadgeIcons>();
    Icons::Register<corvane::ui::DefaultIcons>();
    EXPECT_EQ(Icons::Get<widgettest::BadgeIcons>()->star, "Sprites/Star");
    EXPECT_EQ(Icons::NullImage(), "Sprites/Missing");

    Write("BadgeIcons", R"({"star": "Sprites/Gold"})");
    Icons::Register<widgettest::BadgeIcons>();
    EXPECT_EQ(Icons::Get<widgettest::BadgeIcons>()->star, "Sprites/Gold");
}

TEST_F(IconsTest, AFailedRegisterKeepsTheEarlierAsset) {
    Write("BadgeIcons", R"({"star": "Sprites/Star"})");
    Icons::Register<widgettest::BadgeIcons>();

    Write("BadgeIcons", R"({"star": 3})");
    EXPECT_THROW(Icons::Register<widgettest::BadgeIcons>(), engine::ResourceError);
    std::filesystem::remove(folder / "Ui/Icons/BadgeIcons.json");
    engine::Resources::ClearCache();
    EXPECT_THROW(Icons::Register<widgettest::BadgeIcons>(), engine::ResourceError);
    EXPECT_EQ(Icons::Get<widgettest::BadgeIcons>()->star, "Sprites/Star");
}

}  // namespace
