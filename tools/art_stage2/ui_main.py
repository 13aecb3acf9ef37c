"""Redraws every picture of Stage 2's interface, items, goggle view, clear screen and
elevator movie: python3 tools/art_stage2/ui_main.py"""
import ar
import elevator
import ending
import items
import ui

for module in (ui, items, ar, ending, elevator):
    module.build()
