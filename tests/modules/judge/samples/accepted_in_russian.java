import java.util.Scanner;

// Первая строка говорит, что найти: «сумма» или «разность» двух чисел.
public class solver {
  public static void main(String[] args) {
    Scanner in = new Scanner(System.in);
    String task = in.next();
    long a = in.nextLong(), b = in.nextLong();
    if (task.equals("сумма")) {
      System.out.println("Сумма: " + (a + b));
    } else {
      System.out.println("Разность: " + (a - b));
    }
  }
}
