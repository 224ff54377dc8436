// The wizard that sets up a new log.
#pragma once

class LogDefinition;
class prtpage;

// Fills in `log`, which need only know its printer, and stores nothing. False when the user cancels.
[[nodiscard]] bool RunLogWizard(const prtpage& parent, LogDefinition& log);
