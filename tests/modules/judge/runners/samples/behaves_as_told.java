// The Java twin of behaves_as_told.cpp.
import java.io.*;
import java.nio.file.*;
import java.util.*;

class solver {
  static Object garbage;

  public static void main(String[] arguments) throws Exception {
    String way = arguments[0];
    if (way.equals("throw")) throw new IllegalStateException();
    for (List<byte[]> kept = new ArrayList<>(); way.equals("grow"); ) kept.add(new byte[1 << 20]);
    if (way.equals("huge")) garbage = new long[1900000000];
    if (way.equals("connect")) new java.net.Socket("127.0.0.1", 9);

    int[] a = {0};
    // Solutions ask for a stack beyond the memory limit as a matter of habit, and touch little of it.
    Thread reader = new Thread(null, () -> a[0] = new Scanner(System.in).nextInt(), "reader", 1 << 28);
    reader.start();
    reader.join();
    for (int turn = 0; turn < 2; ++turn) {
      try {
        garbage.hashCode();
      } catch (NullPointerException expected) {
      }
    }
    for (int turn = 0; turn < 300000; ++turn) garbage = new byte[1000];
    int b = Integer.parseInt(Files.readAllLines(Paths.get("input.txt")).get(0));
    new FileWriter("output.txt").close();
    System.out.printf("%d%n", a[0] + b);
  }
}
