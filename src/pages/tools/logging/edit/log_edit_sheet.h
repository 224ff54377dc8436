// The sheet on which one log is edited.
#pragma once

class LogDefinition;
class prtpage;

// Shows the pages that suit the log's type and format. They change `log`, and store it when the sheet is applied.
void ShowLogEditSheet(const prtpage& parent, LogDefinition& log);
