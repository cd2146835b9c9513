/*
 * Drives a logger component with a fake provider and compares the lines that reach the engine's
 * log sink. The fixture attaches the logger and empties the sink, FireAll raises eight events, and
 * Lines hands over the messages and empties the sink again, so each round of events is counted by
 * itself.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/ManualEngine.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "framework/vexmoor/input/FakeInputProvider.h"
#include "framework/vexmoor/input/InputLogger.h"
#include "framework/vexmoor/input/Swipe.h"

namespace {

using engine::Vec2;

class InputLoggerTest : public enginetest::ManualEngineTest {
protected:
    InputLoggerTest() {
        logger = world.CreateObject("Logger")->AddComponent<vexmoor::input::InputLogger>();
        logger->Inject(provider);
        // A frame runs before the sink is cleared, so that whatever the logger or engine writes on
        // start-up is not counted as an event line.
        Frame();
        log.Sink().Clear();
    }
    void FireAll() {
        provider->OnTap.Invoke({1, 2});
        provider->OnPointerDown.Invoke({1, 2});
        provider->OnPointerMove.Invoke({3, 4});
        provider->OnPointerUp.Invoke({3, 4});
        // The fake's Start, Move and End stand for a whole drag and yield drag start, drag and
        // drag end, while the other calls raise one event directly.
        provider->Start({1, 2});
        provider->Move({3, 4});
        provider->End();
        provider->OnSwipe.Invoke(vexmoor::input::Swipe(vexmoor::input::SwipeDirection::Left));
    }
    std::vector<std::string> Lines() {
        std::vector<std::string> lines;
        for (const auto& entry : log.Sink().Entries())
            lines.push_back(entry.message);
        log.Sink().Clear();
        return lines;
    }

    std::shared_ptr<inputtest::FakeInputProvider> provider =
        std::make_shared<inputtest::FakeInputProvider>();
    vexmoor::input::InputLogger* logger = nullptr;
};

TEST_F(InputLoggerTest, EveryEventLogsItsLineWhenAllSwitchesAreOn) {
    logger->logPointerMove = true;
    logger->logDragMove = true;
    FireAll();
    const std::string p = "<color=green>Input:</color> ";
    // The move from (1, 2) to (3, 4) gives a delta of (2, 2). Ending the drag adds no movement, so
    // the end event repeats this text.
    const std::string moved =
        "(DragInfo) start position: (1.00, 2.00), previous position: "
        "(1.00, 2.00), current position: (3.00, 4.00), delta: (2.00, "
        "2.00), overall delta: (2.00, 2.00)";
    EXPECT_EQ(Lines(), (std::vector<std::string>{
                           p + "Tap at position: (1.00, 2.00)",
                           p + "Pointer down at position: (1.00, 2.00)",
                           p + "Pointer move at position: (3.00, 4.00)",
                           p + "Pointer up at position: (3.00, 4.00)",
                           p + "Drag start event, info: (DragInfo) start position: (1.00, 2.00), "
                               "previous position: (1.00, 2.00), current position: (1.00, 2.00), "
                               "delta: (0.00, 0.00), overall delta: (0.00, 0.00)",
                           p + "Drag event, info: " + moved,
                           p + "Drag end event, info: " + moved,
                           p + "Swipe event, direction: Left",
                       }));
}

TEST_F(InputLoggerTest, SwitchesSilenceTheirEvents) {
    struct Case {
        const char* name;
        bool vexmoor::input::InputLogger::*off;
        size_t lines;
    };
    using Logger = vexmoor::input::InputLogger;
    // Pointer moves logged, drag moves not: seven lines with every other switch on.
    const Case cases[] = {
        {"logTap", &Logger::logTap, 6},
        {"logPointer also silences moves", &Logger::logPointer, 4},
        {"logDrag", &Logger::logDrag, 5},
        {"logSwipe", &Logger::logSwipe, 6},
    };
    for (const Case& c : cases) {
        // One logger serves all the cases, so the switches are turned on again before one is
        // turned off; otherwise the previous case's silence would carry over.
        for (bool Logger::*on : {&Logger::logTap, &Logger::logPointer, &Logger::logPointerMove,
                                 &Logger::logDrag, &Logger::logSwipe})
            logger->*on = true;
        logger->logDragMove = false;
        // From seven lines, logPointer takes away down, move and up and leaves 4. logDrag takes
        // away start and end and leaves 5, as the drag move is already off.
        logger->*c.off = false;
        FireAll();
        EXPECT_EQ(Lines().size(), c.lines) << c.name;
    }
}

}  // namespace
