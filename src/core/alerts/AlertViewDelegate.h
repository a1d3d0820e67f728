#pragma once

/// Hears the answer to a native dialog, on the thread on which the Java side reports it.
class AlertViewDelegate {
public:
    /// Detaches the delegate, since a dialog can outlive the screen that put it up.
    virtual ~AlertViewDelegate();

    virtual void alertViewClickedButtonAtIndex(int buttonIndex) = 0;
};
