# SPDX-FileCopyrightText: 2026 Zimrol developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Delta debugging over an event list: the shortest list found that still
breaks the same promise."""


def trim(events, at):
    """What can matter to a failure found at event `at`: the events of its
    episode up to it, as the program is started afresh at each restart."""
    events = events[: at + 1]
    start = 0
    for index, event in enumerate(events):
        if event["t"] == "restart":
            start = index + 1
    return events[start:]


def ddmin(events, fails, report=print):
    """Zeller's ddmin: removes ever smaller chunks while the rest fails."""
    n = 2
    while len(events) >= 2:
        chunk = max(len(events) // n, 1)
        subsets = [events[i:i + chunk] for i in range(0, len(events), chunk)]
        reduced = False
        for i in range(len(subsets)):
            complement = [e for j, subset in enumerate(subsets) if j != i for e in subset]
            if complement and fails(complement):
                report(f"shrink: {len(events)} -> {len(complement)} events")
                events = complement
                n = max(n - 1, 2)
                reduced = True
                break
        if not reduced:
            if n >= len(events):
                break
            n = min(n * 2, len(events))
    return events
