// Mouse buttons, the wheel and cursor moves.
#include "player/player.h"

namespace {

constexpr std::int32_t kWheelNotch = 120;

}  // namespace

// The centre of the target pixel in the 0..65535 coordinates of an absolute move: the
// system maps a coordinate n back to pixel floor(n * size / 65536) (or / 65535 elsewhere),
// so the centre lands on the pixel itself in every screen size. A pixel's edge would land
// one pixel short after truncation, and relative moves would drift.
std::int32_t Player::NormalisedCoordinate(std::int32_t pixel, std::int32_t screenSize) {
    if (screenSize <= 0) return 0;
    const std::int64_t centre = (2 * static_cast<std::int64_t>(pixel) + 1) * 65536 / (2 * std::int64_t{screenSize});
    return static_cast<std::int32_t>(centre);
}

void Player::MoveMouseTo(Point target) {
    services_.input.MouseMoveAbsolute(NormalisedCoordinate(target.x, state_.screenWidth),
                                      NormalisedCoordinate(target.y, state_.screenHeight));
}

void Player::ExecuteMouse(const Token& token) {
    if (state_.mouseDelayOn) WaitMilliseconds(state_.mouseDelay);
    InputSink& input = services_.input;
    const auto clicks = [&input](MouseKey button, int count) {
        for (int i = 0; i < count; ++i) {
            input.MouseButton(ButtonDown(button));
            input.MouseButton(ButtonUp(button));
        }
    };
    const Point offset{token.numbers[0], token.numbers[1]};
    switch (token.id) {
        case TokenId::LeftDown: input.MouseButton(ButtonDown(MouseKey::Left)); break;
        case TokenId::LeftUp: input.MouseButton(ButtonUp(MouseKey::Left)); break;
        case TokenId::LeftClick: clicks(MouseKey::Left, 1); break;
        case TokenId::LeftDoubleClick: clicks(MouseKey::Left, 2); break;
        case TokenId::RightDown: input.MouseButton(ButtonDown(MouseKey::Right)); break;
        case TokenId::RightUp: input.MouseButton(ButtonUp(MouseKey::Right)); break;
        case TokenId::RightClick: clicks(MouseKey::Right, 1); break;
        case TokenId::RightDoubleClick: clicks(MouseKey::Right, 2); break;
        case TokenId::MiddleDown: input.MouseButton(ButtonDown(MouseKey::Middle)); break;
        case TokenId::MiddleUp: input.MouseButton(ButtonUp(MouseKey::Middle)); break;
        case TokenId::MiddleClick: clicks(MouseKey::Middle, 1); break;
        case TokenId::MiddleDoubleClick: clicks(MouseKey::Middle, 2); break;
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
