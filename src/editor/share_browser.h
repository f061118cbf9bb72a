#pragma once
// The network dialog's share picker: the network as a tree of containers (networks, domains,
// servers) opened one level at a time, and the disk shares that a drive can be mapped to.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/message_box.h"
#include "editor/dialog_support.h"

struct NetworkResource {
    std::string remoteName;  // "\\server\share" for a share; the container's own name otherwise
    std::string provider;    // the network that answers for it, handed back when it is opened
    bool container = false;  // can be opened to list what it holds
    bool share = false;      // a disk share
};

struct NetworkResources {
    virtual ~NetworkResources() = default;
    // What `parent` holds, or the top of the network for none; nothing when the network failed.
    virtual std::optional<std::vector<NetworkResource>> Children(const NetworkResource* parent) = 0;
};

class ShareBrowserModel {
public:
    static constexpr std::string_view kTitle = "Browse";
    static constexpr std::string_view kNothingFound = "No network shares could be found.";
    static constexpr std::string_view kNoShareSelected = "No network share has been selected.";
    enum Field { kShareList = 1 };

    struct Row {
        NetworkResource resource;
        int depth = 0;
        bool open = false;
    };
    std::vector<Row> rows;
    int selected = -1;
    std::string chosen;  // the share's path after a successful OK

    // Lists the top of the network; false, after telling the user, when there is nothing to list.
    bool Fill(NetworkResources& network, MessageBoxes& boxes);
    // One line per row, indented by depth; "+ " marks a closed container, "- " an open one.
    std::vector<std::string> RowTexts() const;
    // A double click: opens or closes a container, picks a share (true).
    bool Activate(int row, NetworkResources& network, MessageBoxes& boxes);
    // A share selected is chosen; a container selected is opened or closed and the dialog stays
    // (a refusal without a message); nothing selected is refused.
    std::optional<Refusal> Ok(NetworkResources& network, MessageBoxes& boxes);
    // The chosen share into `path`; nothing chosen leaves it as it was.
    void Apply(std::string& path) const;

private:
    void Toggle(std::size_t row, NetworkResources& network, MessageBoxes& boxes);
};
