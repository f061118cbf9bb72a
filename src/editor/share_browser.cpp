/*
 * Keeps the network tree as one flat list of rows in display order, where a row's descendants are
 * the rows after it with a greater depth. Fill loads the top level, and Toggle splices a
 * container's children in beneath it or takes them out. Activate and Ok turn a selected share into
 * chosen, which Apply copies to the caller's path.
 */
#include "editor/share_browser.h"

bool ShareBrowserModel::Fill(NetworkResources& network, MessageBoxes& boxes) {
    // Everything is reset first, so a failed fill leaves no rows, no selection and nothing chosen.
    rows.clear();
    selected = -1;
    chosen.clear();
    const auto top = network.Children(nullptr);
    if (!top || top->empty()) {
        boxes.Show(std::string(kTitle), std::string(kNothingFound));
        return false;
    }
    for (const NetworkResource& resource : *top) rows.push_back({resource, 0, false});
    selected = 0;
    return true;
}

std::vector<std::string> ShareBrowserModel::RowTexts() const {
    std::vector<std::string> texts;
    for (const Row& row : rows) {
        // Example: a closed container at depth 2 named srv gives eight spaces and then "+ srv".
        // Shares and plain items get two spaces where the marker would be.
        std::string text(static_cast<std::size_t>(row.depth) * 4, ' ');
        if (row.resource.share)
            text += "  ";
        else if (row.resource.container)
            text += row.open ? "- " : "+ ";
        else
            text += "  ";
        texts.push_back(text + row.resource.remoteName);
    }
    return texts;
}

void ShareBrowserModel::Toggle(std::size_t row, NetworkResources& network, MessageBoxes& boxes) {
    Row& parent = rows[row];
    const int depth = parent.depth;
    // The loop below finds the end of the row's subtree. Example: with depths 0,1,2,1,0 and row 0,
    // end stops at 4, so rows 1 to 3 are the ones removed on closing.
    std::size_t end = row + 1;
    while (end < rows.size() && rows[end].depth > depth) ++end;
    if (parent.open) {
        rows.erase(rows.begin() + static_cast<std::ptrdiff_t>(row + 1),
                   rows.begin() + static_cast<std::ptrdiff_t>(end));
        parent.open = false;
        return;
    }
    // Asked anew at each opening: servers come and go while the dialog is up.
    const auto children = network.Children(&parent.resource);
    if (!children || children->empty()) {
        // An empty or failed listing leaves the container closed, so a later activation asks
        // again.
        boxes.Show(std::string(kTitle), std::string(kNothingFound));
        return;
    }
    std::vector<Row> added;
    for (const NetworkResource& resource : *children) added.push_back({resource, depth + 1, false});
    // Marked through rows[row] before the insert, which may reallocate the vector and leave parent
    // dangling.
    rows[row].open = true;
    rows.insert(rows.begin() + static_cast<std::ptrdiff_t>(row + 1), added.begin(), added.end());
}

bool ShareBrowserModel::Activate(int row, NetworkResources& network, MessageBoxes& boxes) {
    if (row < 0 || row >= static_cast<int>(rows.size())) return false;
    selected = row;
    const NetworkResource& resource = rows[static_cast<std::size_t>(row)].resource;
    if (resource.share) {
        chosen = resource.remoteName;
        return true;
    }
    // A row that is neither a share nor a container is only selected.
    if (resource.container) Toggle(static_cast<std::size_t>(row), network, boxes);
    return false;
}

std::optional<Refusal> ShareBrowserModel::Ok(NetworkResources& network, MessageBoxes& boxes) {
    chosen.clear();
    if (selected < 0 || selected >= static_cast<int>(rows.size()))
        return Refusal{std::string(kNoShareSelected), kShareList};
    // Activate picks a share or toggles a container; it returns true only when chosen was set.
    if (Activate(selected, network, boxes)) return std::nullopt;
    const NetworkResource& resource = rows[static_cast<std::size_t>(selected)].resource;
    // The container has just been toggled, so the refusal carries no message and the dialog stays
    // open to show the change.
    if (resource.container) return Refusal{"", kShareList};
    return Refusal{std::string(kNoShareSelected), kShareList};
}

void ShareBrowserModel::Apply(std::string& path) const {
    if (!chosen.empty()) path = chosen;
}
