#pragma once

#include <QHash>
#include <QList>
#include <QString>

class QELItem;
class QELItemContainer;
class QELVault;

// The enabled and visible states that a selection in the vault contents
// views gives the item actions, computed without a window and then applied
// to the form's actions by object name. Only the actions a selection decides
// are listed; the others keep their state.
class ActionStates
{
public:
    struct Inputs {
        // The selection of the visible contents view (never the folder
        // tree's).
        QList<QELItem *> selection;
        // The container the contents views list.
        QELItemContainer *displayed = nullptr;
        bool canCopy = false;
        bool canCut = false;
        bool canPaste = false;
        // The search results are on the contents views.
        bool searchShown = false;
    };

    struct State {
        bool hasEnabled = false;
        bool enabled = false;
        bool hasVisible = false;
        bool visible = false;
    };

    static ActionStates compute(const Inputs &in);

    QHash<QString, State> actions;
    // The vault status labels: -1 unchanged, 0 hidden, 1 shown.
    int statusLabels = -1;
    // Set when exactly one vault is selected.
    QELVault *selectedVault = nullptr;
    // Exactly one item selected: the local pane's Rename and Delete leave the
    // window (they share the shortcuts).
    bool removeLocalActions = false;
    // The vault whose status line is to be written, or null.
    QELItem *statsFor = nullptr;

    void setEnabled(const QString &name, bool enabled);
    void setVisible(const QString &name, bool visible);
    // The state after applying over an action that was enabled and visible.
    bool isEnabled(const QString &name) const;
    bool isVisible(const QString &name) const;
    bool touches(const QString &name) const { return actions.contains(name); }
};
