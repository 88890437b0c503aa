#pragma once

#include "viewer/pages/PageView.h"

#include <string>
#include <unordered_map>

class QLabel;
class QWidget;

namespace velmora {

// Puts a page value into a window's components: labels, lists and read-only
// text boxes by their objectName, among the window's descendants as they
// stand when this is made. Lists keep their delegates: the owner-drawn ones
// read each line's mark from the item's first character.
class PageComponents {
public:
    explicit PageComponents(QWidget& window);

    // Throws std::logic_error for a name that is no component of the window
    // or not of the kind the value gives it: a page names only what exists.
    void apply(const pages::PageView& page) const;
    // Every list and text box at its top with nothing selected, where a
    // game or a player newly opened starts; a refill keeps the place.
    void startAtTop() const;

private:
    template <class Component> Component* find(const std::string& name) const;

    std::unordered_map<std::string, QWidget*> byName_;
};

// A label a page sized to its text, sized again (after its font changed)
// and put back under the label it was stacked under; any other label stays.
void placeFittedLabel(QLabel& label);

} // namespace velmora
