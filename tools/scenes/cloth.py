"""The woollen cloth as the labs place it: a square of cloth hung by its top edge from a rail on a
given parent, simulated at run time by the lab's `GPUClothSimulator` (`ns` the lab's prefix), which
makes its own grid mesh and its child "back" that shows the other face, with the mesh collider the
student's pointer grabs it by.

    from scenes.cloth import cloth
    woollen = cloth(stand, top=(0, 1.1, 0), width=0.4, height=0.4, collidables=[balloon], ns=NS)

The cloth hangs in the parent's x-y plane, facing -z and +z alike; `top` is the middle of its top
edge in the parent's space. Until the cloth starts, its mesh is the 10 x 10 plane primitive, the
same square the component's grid covers, so the scene checks see the cloth where it hangs.
"""
from . import apparatus
from .core import O, R

WOOL = (0.72, 0.24, 0.22, 1)
RAIL = (0.45, 0.45, 0.5, 1)
SOLVER = "compute/PBDClothSolver.compute"


def cloth(parent, top=(0, 1, 0), width=0.4, height=0.4, color=WOOL, grid=10, collidables=(), grab=True,
          rail=True, name="WoollenCloth", lying=False, *, ns):
    """Adds the cloth (and, with `rail`, the rod it hangs from) to `parent`'s children (a `parent`
    of None leaves the placing to the caller, and makes no rail) and returns the cloth's object. `grid` is its number of quads along each side; `collidables` are objects with
    a sphere or box collider the cloth drapes over instead of passing through; `grab` lets the
    student take hold of it with the pointer (and nudge it with I, K, J, L, U, O). A `lying` cloth
    is pinned nowhere: it lies flat with its middle at `top` (`width` along x, `height` along z) and
    settles on what it lies on, which must be among its `collidables`; it has no rail."""
    x, y, z = top
    if lying:
        o = O(name, pos=(x, y, z), scale=(width / 10, 1, height / 10))
        rail = False
    else:
        # The grid lies in the object's x-z plane with its pinned row at z = -5: turned by 90 degrees
        # about x, that row is the top edge and the cloth hangs down from it.
        o = O(name, pos=(x, y - height / 2, z), rot=(90, 0, 0), scale=(width / 10, 1, height / 10))
    o["components"] = [
        {"type": "MeshFilter", "sharedMesh": {"asset": "plane"}},
        {"type": "MeshRenderer", "material": {"colors": {"_Color": list(color)}}},
        {"type": "MeshCollider"},
        {"type": ns + "GPUClothSimulator", "rows": grid, "columns": grid, "vertexMass": 2,
         "timestep": 0.02, "iterationNum": 10, "gravity": [0, -9.81, 0],
         "distanceStretchStiffness": 0.8, "distanceCompressionStiffness": 0.8, "bendingStiffness": 0.1,
         "dampingMethod": "simpleDamping", "dampingStiffness": 0.02,
         "pointConstraintType": "none" if lying else "topRow",
         "enableMouseInteraction": grab, "collidableObjects": [R(c) for c in collidables],
         "PBDClothSolver": {"asset": SOLVER}, "workGroupSize": 8},
    ]
    if parent is None:
        return o
    parent["children"].append(o)
    if rail:
        r = 0.008
        parent["children"].append(apparatus.rod(name + "Rail", (x - width / 2 - 0.02, y + r, z),
                                                (x + width / 2 + 0.02, y + r, z), r, RAIL))
    return o
