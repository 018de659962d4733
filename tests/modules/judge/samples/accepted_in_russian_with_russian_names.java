import java.util.Scanner;

// Первая строка говорит, что найти: «сумма» или «разность» двух чисел; имена тоже русские.
public class solver {
  static long посчитать(String задача, long первое, long второе) {
    return задача.equals("сумма") ? первое + второе : первое - второе;
  }

  public static void main(String[] args) {
    Scanner ввод = new Scanner(System.in);
    String задача = ввод.next();
    long первое = ввод.nextLong(), второе = ввод.nextLong();
    String итог = задача.equals("сумма") ? "Сумма: " : "Разность: ";
    System.out.println(итог + посчитать(задача, первое, второе));
  }
}
