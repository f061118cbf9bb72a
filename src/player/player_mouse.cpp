// Mouse buttons, the wheel and cursor moves.
#include "player/player.h"

namespace {

constexpr std::int32_t kWheelNotch = 120;

}  // namespace

void Player::MoveMouseTo(Point target) {
    // Truncated toward zero into the 0..65535 coordinates of an absolute move.
    const auto x = static_cast<std::int32_t>(target.x * state_.horizontalScale);
    const auto y = static_cast<std::int32_t>(target.y * state_.verticalScale);
    services_.input.MouseMoveAbsolute(x, y);
}

void Player::ExecuteMouse(const Token& token) {
    if (state_.mouseDelayOn) WaitMilliseconds(state_.mouseDelay);
    InputSink& input = services_.input;
    const auto click = [&input](MouseAction down, MouseAction up) {
        input.MouseButton(down);
        input.MouseButton(up);
    };
    const Point offset{token.numbers[0], token.numbers[1]};
    switch (token.id) {
        case TokenId::LeftDown: input.MouseButton(MouseAction::LeftDown); break;
        case TokenId::LeftUp: input.MouseButton(MouseAction::LeftUp); break;
        case TokenId::LeftClick: click(MouseAction::LeftDown, MouseAction::LeftUp); break;
        case TokenId::LeftDoubleClick:
            click(MouseAction::LeftDown, MouseAction::LeftUp);
            click(MouseAction::LeftDown, MouseAction::LeftUp);
            break;
        case TokenId::RightDown: input.MouseButton(MouseAction::RightDown); break;
        case TokenId::RightUp: input.MouseButton(MouseAction::RightUp); break;
        case TokenId::RightClick: click(MouseAction::RightDown, MouseAction::RightUp); break;
        case TokenId::RightDoubleClick:
            click(MouseAction::RightDown, MouseAction::RightUp);
            click(MouseAction::RightDown, MouseAction::RightUp);
            break;
        case TokenId::MiddleDown: input.MouseButton(MouseAction::MiddleDown); break;
        case TokenId::MiddleUp: input.MouseButton(MouseAction::MiddleUp); break;
        case TokenId::MiddleClick: click(MouseAction::MiddleDown, MouseAction::MiddleUp); break;
        case TokenId::MiddleDoubleClick:
            click(MouseAction::MiddleDown, MouseAction::MiddleUp);
            click(MouseAction::MiddleDown, MouseAction::MiddleUp);
            break;
        case TokenId::WheelForward: input.MouseWheel(token.numbers[0] * kWheelNotch); break;
        case TokenId::WheelBackward: input.MouseWheel(-(token.numbers[0] * kWheelNotch)); break;
        case TokenId::MoveScreen: MoveMouseTo(offset); break;
        case TokenId::MoveWindow: {
            // Without a foreground window the screen's corner stands in for it.
            Rect rect;
            if (!services_.windows.WindowRect(services_.windows.Foreground(), rect)) rect = Rect{};
            MoveMouseTo({rect.left + offset.x, rect.top + offset.y});
            break;
        }
        case TokenId::MovePointer: {
            const Point cursor = services_.windows.CursorPos();
            MoveMouseTo({cursor.x + offset.x, cursor.y + offset.y});
            break;
        }
        case TokenId::MoveToCaret: {
            Point caret;
            if (services_.windows.CaretScreenPos(caret))
                services_.windows.SetCursorPos(caret);
            else
                services_.playbackWindows.MyMessage("Error", "Could not move the mouse to the location of the caret.");
            break;
        }
        default: break;
    }
}
