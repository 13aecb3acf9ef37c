"""The content generators' shared library: SVG drawing (svg.py), scene fragments
(scene.py), harness scripts that play a stage (play.py) and picture previews
(preview.py). Every stage's art and scene scripts import from here instead of keeping a
copy of their own; add what a second stage would need here, not in a stage folder.

From a generator folder one level below tools/:

    import os, sys
    sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
    from content_lib import svg, scene, play, preview
"""
