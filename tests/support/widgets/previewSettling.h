// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class previewWindow;

// Waits until the preview has drawn a picture and then neither draws one
// (its watchdog runs) nor waits for the form to rest (its pause runs): a
// render that changes made while it drew comes before that. Fails the
// test when that takes more than 20 s.
void settlePreview(previewWindow *preview);
