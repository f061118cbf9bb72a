/*
 * Extends PlayerRig with a fake for each command service, gathers them into CommandFamilies and
 * installs every family into the player on construction. Messages then picks the shown playback
 * windows that are messages.
 */
#pragma once
// A player with every command family installed over fakes.
#include "fakes/fake_command_services.h"
#include "player/command_families.h"
#include "player_rig.h"

struct CommandRig : PlayerRig {
    FakeWindowControl windowControl;
    FinderLookup lookup{windows};
    FakeShell shell;
    FakeClipboard clipboard;
    FakeSemaphore semaphore;
    FakeWaitHost waits;
    FakeMacroCatalog macros;
    FakeTextFiles files;
    // Declared after every fake, so each service already exists when CommandServices is built from
    // them.
    CommandFamilies families{CommandServices{windowControl, lookup, shell, clipboard, semaphore, waits, macros, files}};

    CommandRig() { families.Install(player); }

    // Messages shown, without the "message " prefix.
    std::vector<std::string> Messages() const {
        std::vector<std::string> out;
        for (const std::string& s : playbackWindows.shown)
            if (s.starts_with("message ")) out.push_back(s.substr(8));
        return out;
    }
};
