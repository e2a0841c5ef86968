// A library that exports none of the spread editor's forms.
extern "C" __attribute__((visibility("default"))) int SomethingElse()
{
    return 1;
}
