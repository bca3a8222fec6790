#pragma once
// Tabs with a narrow margin around their captions, drawn by the
// application's own style as it stands: the desktop's, or a theme's proxy
// style in front of it. A style sheet would narrow them too, but it holds
// the tabs to the colours of the desktop scheme it was made under.

class QTabBar;

// Each tab of a bar along the top or bottom is as wide as its caption and
// the narrow margin; the caption is drawn in the middle of it, whole.
void setNarrowTabs(QTabBar *bar);
