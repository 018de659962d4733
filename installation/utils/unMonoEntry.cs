// The entry of every C# program that the site builds. It gives the console windows-1251, the code page of all the
// site's texts and tests, and then runs the program's own Main as if nothing stood between them.
using System;
using System.Reflection;
using System.Runtime.ExceptionServices;
using System.Text;

static class VelmarionMain {
  static int Main(string[] arguments) {
    Encoding text = Encoding.GetEncoding(1251);
    Console.InputEncoding = text;
    Console.OutputEncoding = text;

    MethodInfo main = ProgramsMain();
    try {
      object code = main.Invoke(null, main.GetParameters().Length == 0 ? null : new object[] {arguments});
      return code is int ? (int)code : Environment.ExitCode;
    } catch (TargetInvocationException error) {
      // Uncaught, the program's own exception ends it as it would have without this entry.
      ExceptionDispatchInfo.Capture(error.InnerException).Throw();
      throw;
    }
  }

  static MethodInfo ProgramsMain() {
    const BindingFlags statics = BindingFlags.Static | BindingFlags.Public | BindingFlags.NonPublic;
    foreach (Type type in typeof(VelmarionMain).Assembly.GetTypes()) {
      MethodInfo main = type == typeof(VelmarionMain) ? null : type.GetMethod("Main", statics);
      if (main != null) return main;
    }
    throw new MissingMethodException("The program has no static method Main.");
  }
}
