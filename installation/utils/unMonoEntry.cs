// The entry of every C# program that the site builds. It gives the console windows-1251, the code page of all the
// site's texts and tests, and then runs the program's own Main as if nothing stood between them. Every name is written
// from global:: on, since a program may well have a class of its own called Type or Encoding.
namespace VelmarionEntry {
  static class VelmarionMain {
    static int Main(string[] arguments) {
      global::System.Text.Encoding text = global::System.Text.Encoding.GetEncoding(1251);
      global::System.Console.InputEncoding = text;
      global::System.Console.OutputEncoding = text;

      global::System.Reflection.MethodInfo main = ProgramsMain();
      try {
        object code = main.Invoke(null, main.GetParameters().Length == 0 ? null : new object[] {arguments});
        return code is int ? (int)code : global::System.Environment.ExitCode;
      } catch (global::System.Reflection.TargetInvocationException error) {
        // Uncaught, the program's own exception ends it as it would have without this entry.
        global::System.Runtime.ExceptionServices.ExceptionDispatchInfo.Capture(error.InnerException).Throw();
        throw;
      }
    }

    // The first Main that could be a program's entry, as the compiler would take it: of no arguments or of strings.
    static global::System.Reflection.MethodInfo ProgramsMain() {
      const global::System.Reflection.BindingFlags statics = global::System.Reflection.BindingFlags.Static |
                                                            global::System.Reflection.BindingFlags.Public |
                                                            global::System.Reflection.BindingFlags.NonPublic;
      foreach (global::System.Type type in typeof(VelmarionMain).Assembly.GetTypes()) {
        if (type == typeof(VelmarionMain)) continue;
        foreach (global::System.Reflection.MethodInfo method in type.GetMethods(statics)) {
          if (method.Name == "Main" && IsEntry(method.GetParameters())) return method;
        }
      }
      throw new global::System.MissingMethodException("The program has no static method Main.");
    }

    static bool IsEntry(global::System.Reflection.ParameterInfo[] parameters) {
      return parameters.Length == 0 || (parameters.Length == 1 && parameters[0].ParameterType == typeof(string[]));
    }
  }
}
