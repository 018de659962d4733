public class solver {
  public static void main(String[] arguments) {
    new Thread(() -> System.out.println(arguments[1])).start();
  }
}
