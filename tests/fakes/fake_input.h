/*
 * FakeInput turns each synthesized key, mouse and character event into a line of text in events,
 * in the order received; FakeUsLayout answers layout questions from a fixed table and a list of
 * held keys. Key lines give the virtual key as two-digit hex, so 0x41 pressed is "v41 down".
 */
#pragma once
// Records synthesized input as readable lines: "v41 down", "v41 up", "mouse LeftDown",
// "wheel 240", "move 100,200"; and a US keyboard layout.
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "core/input_sink.h"

class FakeInput : public InputSink {
public:
    std::vector<std::string> events;

    void KeyEvent(std::uint8_t vk, std::uint8_t scan, bool up) override {
        char line[32];
        std::snprintf(line, sizeof line, "v%02X %s", vk, up ? "up" : "down");
        events.push_back(line);
        // Only the latest scan code is kept; the event line omits it.
        lastScan = scan;
    }
    void MouseButton(MouseAction a) override {
        // Indexed by the MouseAction's numeric value, so the name printed depends on the enum's
        // order.
        static const char* names[] = {"LeftDown", "LeftUp", "RightDown", "RightUp", "MiddleDown", "MiddleUp"};
        events.push_back(std::string("mouse ") + names[static_cast<int>(a)]);
    }
    void MouseWheel(std::int32_t delta) override { events.push_back("wheel " + std::to_string(delta)); }
    void MouseMoveAbsolute(std::int32_t x, std::int32_t y) override {
        events.push_back("move " + std::to_string(x) + "," + std::to_string(y));
    }

    void CharacterPacket(char c, CodePage page) override {
        char line[32];
        // OEM code-page characters log as "oem", all others as "char", with the byte in hex, e.g.
        // 'A' gives "char 41".
        std::snprintf(line, sizeof line, page == CodePage::Oem ? "oem %02X" : "char %02X",
                      static_cast<unsigned char>(c));
        events.push_back(line);
    }

    std::uint8_t lastScan = 0;
};

// The US layout for the printable ASCII range, as VkKeyScanA reports it.
class FakeUsLayout : public KeyboardLayout {
public:
    // The keys the user holds down.
    std::vector<std::uint8_t> held;
    bool KeyHeld(std::uint8_t virtualKey) override {
        for (std::uint8_t key : held)
            if (key == virtualKey) return true;
        return false;
    }
    std::int16_t KeyForCharacter(char c) override {
        const unsigned char u = static_cast<unsigned char>(c);
        // Lowercase letters map to the uppercase letter's code and uppercase letters add the 0x100
        // bit, the Shift flag in the VkKeyScanA form, e.g. 'a' gives 0x41 and 'A' gives 0x141;
        // digits return their own code.
        if (u >= 'a' && u <= 'z') return static_cast<std::int16_t>(u - 'a' + 'A');
        if (u >= 'A' && u <= 'Z') return static_cast<std::int16_t>(0x100 | u);
        if (u >= '0' && u <= '9') return static_cast<std::int16_t>(u);
        switch (u) {
            case ' ': return 0x20;
            case '\r': return 0x0D;
            case '\n': return 0x20D;  // Ctrl+Enter, as the layout reports it
            case '\t': return 0x09;
            case '\b': return 0x08;
            case 27: return 0x1B;
            case ')': return 0x130;
            case '!': return 0x131;
            case '@': return 0x132;
            case '#': return 0x133;
            case '$': return 0x134;
            case '%': return 0x135;
            case '^': return 0x136;
            case '&': return 0x137;
            case '*': return 0x138;
            case '(': return 0x139;
            case ';': return 0xBA;
            case ':': return 0x1BA;
            case '=': return 0xBB;
            case '+': return 0x1BB;
            case ',': return 0xBC;
            case '<': return 0x1BC;
            case '-': return 0xBD;
            case '_': return 0x1BD;
            case '.': return 0xBE;
            case '>': return 0x1BE;
            case '/': return 0xBF;
            case '?': return 0x1BF;
            case '`': return 0xC0;
            case '~': return 0x1C0;
            case '[': return 0xDB;
            case '{': return 0x1DB;
            case '\\': return 0xDC;
            case '|': return 0x1DC;
            case ']': return 0xDD;
            case '}': return 0x1DD;
            case '\'': return 0xDE;
            case '"': return 0x1DE;
            // Characters outside the table, including every byte above 0x7F, return -1.
            default: return -1;
        }
    }
    // Flips bit 0x40, e.g. 0x41 gives 0x01; doing it twice restores the key, so distinct keys
    // never share a scan code.
    std::uint8_t ScanCodeOf(std::uint8_t vk) override { return static_cast<std::uint8_t>(vk ^ 0x40); }
};
