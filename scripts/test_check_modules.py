#!/usr/bin/env python3
"""The module-dialect check (check_modules.py) against a scratch tree holding a copy of the DC motor
module: clean as it is, and failing with file:line and the rule on each form the dialect forbids
when one is planted in the copy."""
import os
import shutil
import subprocess
import sys
import tempfile
import unittest

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
CHECK = os.path.join(ROOT, "scripts", "check_modules.py")
MODULE = "experiments/physics/dc_motor"

# (rule, file in the copy, lines appended to it[, which of them is the finding's])
PLANTS = [
    ("raw-class", "Register.cpp", 'void Extra() { engine::Class<DCMotor::RotateScript, engine::Behaviour>("X"); }'),
    ("raw-class", "Register.cpp", 'void Extra() { engine::Record<int>("Y"); }'),
    ("hand-instance", "LabFrame.h", "namespace DCMotor { struct Held { static inline engine::Ref<Held> instance; }; }"),
    # The same singleton under another name, in the class's body or in a member defined outside it.
    ("hand-instance", "LabFrame.h",
     "namespace DCMotor { struct Split { static inline engine::Ref<Split> splitInstance; }; }"),
    ("hand-instance", "LabFrame.h",
     'namespace DCMotor {\nclass Flow : public Lab::Thin<Flow, engine::Behaviour, "Flow">,\n'
     "             public engine::IPointerUpHandler {\n  public:\n"
     "    static inline engine::Ref<DCMotor::Flow> instanc;\n};\n}", 4),
    ("hand-instance", "LabFrame.h",
     "namespace DCMotor {\nstruct Circuit1 {\n    static inline engine::Ref<Circuit1> instace = nullptr;\n};\n}", 2),
    ("hand-instance", "Register.cpp",
     "engine::Ref<DCMotor::RotateScript> DCMotor::RotateScript::Last() {\n"
     "    static engine::Ref<RotateScript> last;\n    return last;\n}", 1),
    ("kit-thin", "LabFrame.h", 'namespace DCMotor { class A : public kit::Thin<Lab, A, engine::Behaviour, "A"> {}; }'),
    ("bare-thin", "LabFrame.h", 'namespace DCMotor { class B : public Thin<B, engine::Behaviour, "B"> {}; }'),
    ("bare-thin", "LabFrame.h", "using kit::Thin;"),
    ("lab-struct", "LabFrame.h", 'struct OwnLab { static constexpr const char* kName = "DCMotor"; };'),
    ("typed-namespace", "Register.cpp", 'const char* kScene = "DCMotor.RotateScript";'),
    ("own-helper", "Register.cpp", "namespace {"),
    ("own-helper", "Register.cpp", "#define NS \"x\""),
    ("own-show", "LabFrame.h", "inline void Show(engine::GameObject* go, bool on) { if (go) go->SetActive(on); }"),
    ("own-find", "LabFrame.h", "engine::GameObject* FindInActiveByName(const std::string& name);"),
    ("step-literal", "Register.cpp", 'void Seat() { kit::ReportStep("SeatBattery"); }'),
    ("step-by-number", "Register.cpp", "void Seat() { kit::ReportStep(0); }"),
    ("step-by-number", "Register.cpp", "void Card() { JumpTourToCard(232); }"),
    ("module-name", "LabFrame.h", "using Other = kit::Module<kOther>;"),
]


class DialectCheck(unittest.TestCase):
    def setUp(self):
        self.root = tempfile.mkdtemp(prefix="dialect-")
        self.allow = os.path.join(self.root, "allow.txt")
        open(self.allow, "w").close()
        self.fresh_copy()

    def fresh_copy(self):
        copy = os.path.join(self.root, MODULE)
        shutil.rmtree(copy, ignore_errors=True)
        shutil.copytree(os.path.join(ROOT, MODULE), copy, ignore=shutil.ignore_patterns("*.png", "*.json", "scenes"))
        shutil.copy(os.path.join(ROOT, MODULE, "module.json"), os.path.join(copy, "module.json"))

    def tearDown(self):
        shutil.rmtree(self.root)

    def check(self):
        r = subprocess.run([sys.executable, CHECK, "--root", self.root, "--allow", self.allow],
                           capture_output=True, text=True)
        return r.returncode, r.stdout

    def append(self, name, line):
        path = os.path.join(self.root, MODULE, name)
        with open(path, encoding="utf-8") as f:
            count = f.read().count("\n")
        with open(path, "a", encoding="utf-8") as f:
            f.write(line + "\n")
        return count + 1

    def test_the_worked_example_is_clean(self):
        code, out = self.check()
        self.assertEqual(code, 0, out)

    def test_each_planted_form_fails_with_its_line_and_rule(self):
        for rule, name, text, *line in PLANTS:
            with self.subTest(rule=rule, text=text):
                self.fresh_copy()
                number = self.append(name, text) + (line[0] if line else 0)
                code, out = self.check()
                self.assertEqual(code, 1, out)
                self.assertIn("%s/%s:%d: [%s]" % (MODULE, name, number, rule), out)

    def test_a_form_in_a_comment_is_not_a_finding(self):
        self.append("Register.cpp", '// engine::Class<X, engine::Behaviour>("DCMotor.X") was the old way')
        code, out = self.check()
        self.assertEqual(code, 0, out)

    def test_a_static_ref_to_another_kind_is_not_a_finding(self):
        # Only a class's Ref to its own kind is a singleton; its links to others, a list of its own
        # kind, a function returning one and a template's parameter are not.
        for text in ['namespace DCMotor { struct Panel { static inline engine::Ref<engine::Button> close; }; }',
                     "namespace DCMotor { struct Graph { static std::vector<engine::Ref<Graph>>& All(); }; }",
                     "namespace DCMotor { struct Maker { static engine::Ref<Maker> Make(); }; }",
                     "namespace DCMotor { template <class T> struct Box { static inline engine::Ref<T> held; }; }",
                     'namespace DCMotor {\nstruct A {};\nstruct B { static inline engine::Ref<A> a; };\n}']:
            with self.subTest(text=text):
                self.fresh_copy()
                self.append("LabFrame.h", text)
                code, out = self.check()
                self.assertEqual(code, 0, out)

    def test_kmodule_must_match_the_manifest_and_the_namespace(self):
        path = os.path.join(self.root, MODULE, "LabFrame.h")
        with open(path, encoding="utf-8") as f:
            text = f.read()
        for wrong, expect in [('"DCMotr"', "is not the namespace"), ('"DCMotr"', "module.json")]:
            with self.subTest(expect=expect):
                with open(path, "w", encoding="utf-8") as f:
                    f.write(text.replace('kModule[] = "DCMotor"', "kModule[] = " + wrong))
                code, out = self.check()
                self.assertEqual(code, 1, out)
                self.assertIn("[module-name]", out)
                self.assertIn(expect, out)
        with open(path, "w", encoding="utf-8") as f:
            f.write(text.replace("inline constexpr char kModule[]", "inline constexpr char kName[]"))
        code, out = self.check()
        self.assertEqual(code, 1, out)
        self.assertIn("no `inline constexpr char kModule[]", out)

    def test_the_allow_list_waives_a_pair_and_fails_when_it_goes_stale(self):
        self.append("Register.cpp", 'void Extra() { engine::Class<DCMotor::RotateScript, engine::Behaviour>("X"); }')
        with open(self.allow, "w") as f:
            f.write("physics/dc_motor raw-class\n")
        code, out = self.check()
        self.assertEqual(code, 0, out)
        shutil.copy(os.path.join(ROOT, MODULE, "Register.cpp"), os.path.join(self.root, MODULE, "Register.cpp"))
        code, out = self.check()
        self.assertEqual(code, 1, out)
        self.assertIn("physics/dc_motor no longer breaks [raw-class]", out)


if __name__ == "__main__":
    unittest.main()
