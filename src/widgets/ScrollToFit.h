#pragma once

class QDialog;
class QWidget;

/// Puts `content`, a widget of the dialog's own layout, into a scroll area when the dialog would be taller than the
/// free area of its screen, so that large fonts or a small screen leave its buttons in reach. For the show event,
/// when the sizes are final.
void ScrollToFitScreen(QDialog* dialog, QWidget* content);

/// The same for a dialog of fixed size, which is fixed again to its new size. Once `content` scrolls, it stays so.
void ScrollFixedSizeDialogToFitScreen(QDialog* dialog, QWidget* content);

/// Moves the whole of a dialog's form but a button box at its end into an area that scrolls both ways, when the dialog
/// could not shrink to fit the free area of its screen; the dialog then takes as much of that area as its form needs.
/// For the show event, after the dialog's own show handling.
void ScrollWhatCannotShrink(QDialog* dialog);
