// Command states: an update handler of the document reports through a
// CCmdUI whether its command is enabled and marked; the frame applies that to
// the menu item and toolbar button, a CCmdStateProbe only records it.
#pragma once

class QAction;

class CCmdUI {
 public:
  virtual ~CCmdUI() = default;
  virtual void Enable(bool on) = 0;
  virtual void SetCheck(bool on) { (void)on; }
  // A radio mark: shown as a check mark of an exclusive group.
  virtual void SetRadio(bool on) { SetCheck(on); }
};

// Applies the state to an action (a menu item and its toolbar button).
class CActionCmdUI final : public CCmdUI {
 public:
  explicit CActionCmdUI(QAction* action) : action_(action) {}
  void Enable(bool on) override;
  void SetCheck(bool on) override;

 private:
  QAction* action_;
};

// Records the enabled state only; starts disabled.
class CCmdStateProbe final : public CCmdUI {
 public:
  void Enable(bool on) override { enabled_ = on; }
  bool IsEnabled() const { return enabled_; }

 private:
  bool enabled_ = false;
};
